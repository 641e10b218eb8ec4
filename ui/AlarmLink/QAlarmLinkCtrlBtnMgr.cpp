#include "ui/AlarmLink/QAlarmLinkCtrlBtnMgr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAlarmLinkCtrlBtnMgr::QAlarmLinkCtrlBtnMgr(QWidget* parent) : QBtnMgr(parent)
{
    setObjectName(QStringLiteral("QAlarmLinkCtrlBtnMgr"));
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/QAlarmLinkCtrlBtnMgr.qss"), style))
        setStyleSheet(style);
}

int QAlarmLinkCtrlBtnMgr::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    struct Box {
        const char* name;
        const char* tip;
        void (QAlarmLinkCtrlBtnMgr::*slot)();
    } const boxes[] = {
        {"BTN_LOCK", QT_TRANSLATE_NOOP("QAlarmLinkCtrlBtnMgr", "lock"), &QAlarmLinkCtrlBtnMgr::OnBtnLock},
        {"BTN_TALK", QT_TRANSLATE_NOOP("QAlarmLinkCtrlBtnMgr", "SoundTalk"), &QAlarmLinkCtrlBtnMgr::OnBtnTalk},
        {"BTN_VOICE", QT_TRANSLATE_NOOP("QAlarmLinkCtrlBtnMgr", "Audio"), &QAlarmLinkCtrlBtnMgr::OnBtnVoice}};
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(b.name));
        box->setToolTip(QCoreApplication::translate("QAlarmLinkCtrlBtnMgr", b.tip));
        box->setGeometry(0, 0, 20, 18);
        connect(box, &QCheckBox::clicked, this, b.slot);
        m_vecBtns.append(box);
    }
    auto* share = new QPushButton(this);
    share->setObjectName(QStringLiteral("BTN_ALARMSEND"));
    share->setToolTip(QCoreApplication::translate("QAlarmLinkCtrlBtnMgr", "Share Video"));
    share->setGeometry(0, 0, 20, 18);
    connect(share, &QPushButton::clicked, this, &QAlarmLinkCtrlBtnMgr::OnBtnSendAlarm);
    m_vecBtns.append(share);
    LayoutButtons();
    return 0;
}

int QAlarmLinkCtrlBtnMgr::UpdateButtons()
{
    auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd);
    if (m_vecBtns.size() < 3 || !grid)
        return -1;
    const int index = grid->GetMouseInWnd();
    if (index > 64)
        return -1;
    grid->OpenCloseSound(index);
    AlarmLinkWndInfo record;
    if (grid->GetWndInfo(index, &record) != 0)
        return 0;
    static_cast<QCheckBox*>(m_vecBtns[BTN_TALK])->setChecked(record.bTalkOn);
    static_cast<QCheckBox*>(m_vecBtns[BTN_LOCK])->setChecked(record.bLock);
    static_cast<QCheckBox*>(m_vecBtns[BTN_VOICE])->setChecked(record.bAudioOn);
    return 0;
}

int QAlarmLinkCtrlBtnMgr::SetTalkBtnsEnable(bool on)
{
    if (m_vecBtns.size() < 3)
        return -1;
    m_vecBtns[BTN_TALK]->setEnabled(on);
    m_vecBtns[BTN_VOICE]->setEnabled(on);
    return 0;
}

int QAlarmLinkCtrlBtnMgr::SetTalkBtnsDisable(bool off)
{
    return SetTalkBtnsEnable(!off);
}

void QAlarmLinkCtrlBtnMgr::OnBtnLock()
{
    if (auto* grid = qobject_cast<QAlarmLinkRealMonitorWnd*>(m_pPlayWnd))
        grid->ToggleFocusLock();
}

void QAlarmLinkCtrlBtnMgr::OnBtnTalk()
{
    if (auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        grid->SoundBtnClicked(-1);
}

void QAlarmLinkCtrlBtnMgr::OnBtnVoice()
{
    if (auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        grid->OpenSound(-1);
}

void QAlarmLinkCtrlBtnMgr::OnBtnSendAlarm()
{
    auto* grid = qobject_cast<QAlarmLinkRealMonitorWnd*>(m_pPlayWnd);
    const AlarmLinkWndInfo* record = grid ? grid->GetFocusWndRecord() : nullptr;
    if (record)
        emit sgnAlarmSendChannelID(record->strCameraId, record->nStreamType, record->nVideoState);
}

} // namespace Wyn
