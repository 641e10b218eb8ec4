#pragma once
// The mode pane above the talk module's trees: "SoundTalk" or "BroadCast"
// (and two hidden tree choices); it only reports clicks.
#include <QWidget>

class QButtonGroup;
class QRadioButton;

namespace Wyn {

class QTalkMonitorRightPartWnd : public QWidget {
    Q_OBJECT
public:
    explicit QTalkMonitorRightPartWnd(QWidget* parent = nullptr);
    void SetButtonsEnabled(bool on);

    QRadioButton* m_pTalkRadioBtn = nullptr;
    QRadioButton* m_pBroadcastRadioBtn = nullptr;
    QRadioButton* m_pOrgRadioBtn = nullptr;
    QRadioButton* m_pFavRadioBtn = nullptr;

signals:
    void sgnBroadcastBtnClick();
    void sgnTalkBtnBtnClick();
    void sgnOrgBtnClick();
    // Declared for the favourites choice; the pane's own controls never emit it.
    void sgnFavBtnClick();

private:
    QButtonGroup* m_pGroup = nullptr;
};

} // namespace Wyn
