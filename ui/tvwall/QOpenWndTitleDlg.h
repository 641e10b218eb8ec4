#pragma once
// Title bar of an open window: its name, start, sound and select check
// boxes and the open-four, full, maximise and close buttons.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Wyn {

enum TVMatrix_Child_Wnd {
    ChildWnd_Max = 1,
    ChildWnd_Close = 2,
    ChildWnd_Select = 3,
    ChildWnd_Full = 4,
    ChildWnd_Open4 = 5,
    ChildWnd_Start = 6,
    ChildWnd_SelCheck = 7,
    ChildWnd_Sound = 8,
};

class QOpenWndTitleDlg : public QWidget {
    Q_OBJECT
public:
    explicit QOpenWndTitleDlg(QWidget* parent);

    void SetTitleText(const QString& text);
    QString TitleText() const;
    void SetMaximised(bool on);
    void SetStartChecked(bool on);
    bool IsStartChecked() const;
    bool IsSelectChecked() const;
    bool IsSoundChecked() const;
    QCheckBox* SelectBox() const { return m_chSel; }
    QCheckBox* SoundBox() const { return m_chSound; }
    QPushButton* MaxButton() const { return m_btnMax; }

signals:
    void OperatorTitleWnd(Wyn::TVMatrix_Child_Wnd operation);

public slots:
    void BnClickMax();
    void BnClickClose();
    void BnClickFull();
    void BnClickOpen4();
    void OnSelCheckClick();
    void OnStartCheckClick();
    void OnSoundCheckClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_labelWndTitle;
    QPushButton* m_btnClose;
    QPushButton* m_btnMax;
    QPushButton* m_btnFull;
    QPushButton* m_btnOpen;
    QCheckBox* m_chStart;
    QCheckBox* m_chSound;
    QCheckBox* m_chSel;
};

} // namespace Wyn
