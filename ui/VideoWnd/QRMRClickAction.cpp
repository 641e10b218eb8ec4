#include "ui/VideoWnd/QRMRClickAction.h"

#include <QMenu>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ComponentResult.h"
#include "ui/VideoWnd/AlarmOutListOpener.h"
#include "ui/VideoWnd/QRealMonitorMenuCmd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "model/ChannelInfo.h"

namespace Wyn {

QRMRClickAction::QRMRClickAction(QRealMonitorWnd* grid, QObject* parent)
    : QGridRClickAction(grid, QStringLiteral("QRealMonitorMenu"), QStringLiteral("QRealMonitorCtrl"), parent),
      m_pGrid(grid)
{
    m_pCmd = new QRealMonitorMenuCmd(this);
    m_pCmd->SetWndCtrl(grid);
}

QRMRClickAction::~QRMRClickAction() = default;

QMenu* QRMRClickAction::BuildMenu(int window)
{
    if (!m_pGrid || !m_pMenu)
        return nullptr;
    m_pMenu->clear();
    RealWndInfo info;
    const bool known = m_pGrid->GetWndInfo(window, &info) == 0;
    const bool hasVideo = known && info.nLiveSession > 0;
    const bool shown = hasVideo && info.nVideoState == RealWndInfo::VideoShown;
    const QByteArray camera = info.strCameraId.toUtf8();
    IDeviceInfoComponent* devices = m_pDeviceInfo ? m_pDeviceInfo : m_pGrid->DeviceInfoComponent();

    Add(m_pMenu, tr("Close Video"), CmdClose, hasVideo || (known && !info.strCameraId.isEmpty()));
    Add(m_pMenu, tr("Close All Video"), CmdCloseAll, m_pGrid->IsAnyWndPlaying());
    m_pMenu->addSeparator();

    if (!info.bMultiPreview) {
        int streams = 3;
        ChannelInfo channel;
        if (devices && shown && devices->GetChnlBaseInfo(camera.constData(), &channel) == 0 &&
            devices->GetEncUnitParam(channel.strDeviceId.c_str(), channel.nUnitIndex, &streams) != 0)
            streams = 1;
        QMenu* stream = m_pMenu->addMenu(tr("Stream"));
        stream->setEnabled(shown && !info.bStreamLocked);
        const QString names[] = {tr("Main Stream"), tr("Assist Stream"), tr("Third Stream")};
        for (int type = 1; type <= 3; ++type) {
            QAction* a = Add(stream, names[type - 1], CmdMainStream + type - 1, shown && type <= streams);
            a->setCheckable(true);
            a->setChecked(shown && info.nStreamType == type);
        }
    }
    Add(m_pMenu, tr("Snapshot"), CmdSnapshot, shown);
    if (m_pGrid->SnapPic())
        Add(m_pMenu, tr("Continuous Snapshot"), CmdMultiSnapshot, shown);
    Add(m_pMenu, info.Recording() ? tr("Stop Record") : tr("Start Record"), CmdRecord, shown);
    Add(m_pMenu, info.bAudioOn ? tr("Close Audio") : tr("Open Audio"), CmdAudio, shown && !info.bTalkOn);
    if (m_pGrid->HasTalkComponent())
        Add(m_pMenu, info.bTalkOn ? tr("Stop Talk") : tr("Start Talk"), CmdTalk, shown);
    if (info.bInstantPlayback)
        Add(m_pMenu, tr("Instant Playback"), CmdInstantPlayback,
            shown && (!devices || devices->IsRight(camera.constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER)));
    QAction* fish = Add(m_pMenu, tr("Fisheye"), CmdFisheye, shown);
    fish->setCheckable(true);
    fish->setChecked(known && info.bFishRender);
    if (m_pGrid->HasIvsComponent()) {
        // Overlay switches of a window showing an intelligent device's video.
        const bool ivs = known && m_pGrid->HasIvsOverlay(window);
        QMenu* cover = m_pMenu->addMenu(tr("IVS Cover"));
        cover->setEnabled(shown && ivs);
        QAction* rule = Add(cover, tr("IVS Rule"), CmdIvsRule, shown && ivs);
        QAction* object = Add(cover, tr("IVS Object"), CmdIvsObject, shown && ivs);
        rule->setCheckable(ivs);
        object->setCheckable(ivs);
        rule->setChecked(ivs && info.nRuleShown == 1);
        object->setChecked(ivs && info.nObjShown == 1);
    }
    if (GetAlarmOutListOpener())
        Add(m_pMenu, tr("Alarm out control"), CmdAlarmOut, known && !info.strCameraId.isEmpty() && devices);
    m_pMenu->addSeparator();
    Add(m_pMenu, m_pGrid->IsFullScreen() ? tr("Exit Full Screen") : tr("Full Screen"), CmdFullScreen, true);
    return m_pMenu;
}

void QRMRClickAction::ExecCommand(QAction* action)
{
    if (!action || !action->isEnabled())
        return;
    switch (action->data().toInt()) {
    case CmdClose: m_pCmd->CloseSelectedVideo(); break;
    case CmdCloseAll: m_pCmd->CloseAllVideo(); break;
    case CmdSnapshot: m_pCmd->Snapshot(); break;
    case CmdMultiSnapshot: m_pCmd->MultiSnapshot(); break;
    case CmdRecord: m_pCmd->SwitchRecord(); break;
    case CmdAudio: m_pCmd->SwitchAudio(); break;
    case CmdTalk: m_pCmd->SwitchTalk(); break;
    case CmdInstantPlayback: m_pCmd->InstantPlayback(); break;
    case CmdFisheye: m_pCmd->SwitchFisheye(); break;
    case CmdFullScreen: m_pCmd->SwitchFullScreen(); break;
    case CmdIvsRule: m_pCmd->SwitchIvsRule(); break;
    case CmdIvsObject: m_pCmd->SwitchIvsObject(); break;
    case CmdAlarmOut: m_pCmd->OpenAlarmOutList(); break;
    case CmdMainStream:
    case CmdAssistStream:
    case CmdThirdStream: m_pCmd->SwitchStream(action->data().toInt() - CmdMainStream + 1); break;
    default: break;
    }
}

int QRMRClickAction::FocusWnd(int window)
{
    if (!m_pGrid)
        return COMP_BAD_ARGUMENT;
    return m_pGrid->SelectWnd(window) == 0 ? 0 : -1;
}

} // namespace Wyn
