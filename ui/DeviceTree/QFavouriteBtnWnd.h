#pragma once
// The favourites bar above a favourites tree: new folder, add, delete,
// refresh and save, each reported as its command number.
#include <QWidget>

class QGroupBox;
class QPushButton;

namespace Wyn {

class QFavouriteBtnWnd : public QWidget {
    Q_OBJECT
public:
    enum Command { CmdAddChnl = 0, CmdAddDir = 1, CmdDel = 2, CmdRefresh = 3, CmdSave = 4 };

    explicit QFavouriteBtnWnd(QWidget* parent);
    virtual void EnableButtons(bool on);
    QPushButton* Button(int command) const;

signals:
    void sgnFavBtnClick(int nCmd);

public slots:
    void OnClickAddChnl() { emit sgnFavBtnClick(CmdAddChnl); }
    void OnClickAddDir() { emit sgnFavBtnClick(CmdAddDir); }
    void OnClickDelChnl() { emit sgnFavBtnClick(CmdDel); }
    void OnClickRefresh() { emit sgnFavBtnClick(CmdRefresh); }
    void OnClickSave() { emit sgnFavBtnClick(CmdSave); }

private:
    QGroupBox* m_groupBox_1;
    QPushButton* m_btnAddDir;
    QPushButton* m_btnAddChnl;
    QPushButton* m_btnDel;
    QGroupBox* m_groupBox_2;
    QPushButton* m_btnRefresh;
    QPushButton* m_btnSave;
};

} // namespace Wyn
