#include "ui/AlarmManage/QAlarmManageRealVideoBtn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAlarmManageRealVideoBtn::QAlarmManageRealVideoBtn(QWidget* parent) : QBtnMgr(parent)
{
    setObjectName(QStringLiteral("QAlarmManageRealVideoBtn"));
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

int QAlarmManageRealVideoBtn::CreateButtons()
{
    if (!m_vecBtns.isEmpty())
        return 0;
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("BTN_CLOSE"));
    close->setToolTip(QCoreApplication::translate("QAlarmManageRealVideoBtn", "Close"));
    close->setGeometry(0, 0, 20, 18);
    connect(close, &QPushButton::clicked, this, &QAlarmManageRealVideoBtn::OnBtnCloseVideo);
    m_vecBtns.append(close);
    auto* voice = new QCheckBox(this);
    voice->setObjectName(QStringLiteral("BTN_VOICE"));
    voice->setToolTip(QCoreApplication::translate("QAlarmManageRealVideoBtn", "Audio"));
    voice->setGeometry(0, 0, 20, 18);
    connect(voice, &QCheckBox::clicked, this, &QAlarmManageRealVideoBtn::OnBtnVoice);
    m_vecBtns.append(voice);
    LayoutButtons();
    return 0;
}

int QAlarmManageRealVideoBtn::UpdateButtons()
{
    auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd);
    if (m_vecBtns.size() < 2 || !grid)
        return -1;
    const int index = grid->GetMouseInWnd();
    if (index > 64)
        return -1;
    grid->OpenCloseSound(index);
    RealWndInfo record;
    const bool known = grid->GetWndInfo(index, &record) == 0;
    static_cast<QCheckBox*>(m_vecBtns[BTN_VOICE])->setChecked(known && record.bAudioOn);
    return 0;
}

void QAlarmManageRealVideoBtn::OnBtnCloseVideo()
{
    if (auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        grid->CloseVideoByWnd(-1);
}

void QAlarmManageRealVideoBtn::OnBtnVoice()
{
    if (auto* grid = qobject_cast<QRealMonitorWnd*>(m_pPlayWnd))
        grid->OpenSound(-1);
}

} // namespace Wyn
