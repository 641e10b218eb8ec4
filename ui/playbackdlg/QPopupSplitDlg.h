#pragma once
// The pop-up column of split buttons above the playback bar's split button:
// a click reports a window count or asks for the custom split; the pop-up
// stays open until the operator clicks outside it.
#include <QWidget>

class QPushButton;

namespace Wyn {

class QPopupSplitDlg : public QWidget {
    Q_OBJECT
public:
    explicit QPopupSplitDlg(QWidget* parent = nullptr);

    // The buttons in their order: 1, 4, 6, 8, 9, 16, 25, 36 windows, then the custom split.
    QList<QPushButton*> Buttons() const;

signals:
    void sgnOnNormalSplit(int nIndex);
    void sgnCustomSplitClicked();

private slots:
    void OnSplit_1();
    void OnSplit_4();
    void OnSplit_6();
    void OnSplit_8();
    void OnSplit_9();
    void OnSplit_16();
    void OnSplit_25();
    void OnSplit_36();
    void OnEdit();

private:
    QPushButton* AddButton(const char* name, const char* tip);
    QList<QPushButton*> m_buttons;
};

} // namespace Wyn
