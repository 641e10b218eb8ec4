#include "ui/VideoWnd/QRealMonitorMenuCmd.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/VideoWnd/AlarmOutListOpener.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

QRealMonitorMenuCmd::QRealMonitorMenuCmd(QObject* parent) : QObject(parent) {}

int QRealMonitorMenuCmd::Selected() const
{
    int index = -1;
    if (!m_pWnd || m_pWnd->GetFocusWnd(&index, nullptr) != 0)
        return -1;
    return index;
}

void QRealMonitorMenuCmd::CloseSelectedVideo()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->CloseVideoByWnd(w);
}

void QRealMonitorMenuCmd::CloseAllVideo()
{
    if (!m_pWnd)
        return;
    const int answer =
        QMessageBox::question(m_pWnd, QCoreApplication::translate("QRealMonitorMenuCmd", "Close All Video"),
                              QCoreApplication::translate("QRealMonitorMenuCmd", "Are you sure close all video ?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return;
    for (int i = 0; i < m_pWnd->WndCount(); ++i)
        m_pWnd->CloseVideoByWnd(i);
}

void QRealMonitorMenuCmd::SwitchStream(int streamType)
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->SwitchStreamType(w, streamType);
}

void QRealMonitorMenuCmd::Snapshot()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->CapturePicture(w);
}

void QRealMonitorMenuCmd::MultiSnapshot()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->CaptureMultiPicture(w);
}

void QRealMonitorMenuCmd::SwitchRecord()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->SwitchLocalRecord(w);
}

void QRealMonitorMenuCmd::SwitchAudio()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->OpenSound(w);
}

void QRealMonitorMenuCmd::SwitchTalk()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->SoundBtnClicked(w);
}

void QRealMonitorMenuCmd::InstantPlayback()
{
    const int w = Selected();
    if (w >= 0)
        m_pWnd->RequestInstantPlayback(w);
}

void QRealMonitorMenuCmd::SwitchFisheye()
{
    const int w = Selected();
    RealWndInfo info;
    if (w >= 0 && m_pWnd->GetWndInfo(w, &info) == 0)
        m_pWnd->SetWndFisheye(!info.bFishRender, w);
}

void QRealMonitorMenuCmd::SwitchIvsRule()
{
    if (m_pWnd)
        m_pWnd->SetIvsRule(-1);
}

void QRealMonitorMenuCmd::SwitchIvsObject()
{
    if (m_pWnd)
        m_pWnd->SetIvsObj(-1);
}

void QRealMonitorMenuCmd::OpenAlarmOutList()
{
    const AlarmOutListOpener open = GetAlarmOutListOpener();
    RealWndInfo info;
    const int window = Selected();
    if (!open || window < 0 || m_pWnd->GetWndInfo(window, &info) != 0 || info.strCameraId.isEmpty())
        return;
    IDeviceInfoComponent* devices = m_pWnd->DeviceInfoComponent();
    DeviceInfo device;
    if (!devices || devices->GetChnlDeviceInfo(info.strCameraId.toUtf8().constData(), &device) != 0)
        return;
    open(m_pWnd, m_pWnd->Entity(), m_pWnd->PtzComponent(), devices, QString::fromStdString(device.strDeviceId));
}

void QRealMonitorMenuCmd::SwitchFullScreen()
{
    if (m_pWnd)
        m_pWnd->SetFullScreen(!m_pWnd->IsFullScreen());
}

} // namespace Wyn
