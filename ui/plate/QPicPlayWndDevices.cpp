// The bay grid's reactions to device, status and rights changes, its reopen
// list and the detail dialog of a bay's last car.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/plate/QPicPlayWnd.h"
#include "ui/plate/QPicViewWnd.h"

namespace Wyn {

namespace {
const int kMaxCells = 36;
}

std::string QPicPlayWnd::GetBayCameraId(int cell)
{
    std::string channelId;
    GetBayCameraId(cell, channelId);
    return channelId;
}

bool QPicPlayWnd::GetBayCameraId(int cell, std::string& channelId)
{
    qbx::DMutexGuard g(m_bayLock);
    auto it = m_bays.find(cell);
    if (it == m_bays.end())
        return false;
    channelId = it->second->channelId;
    return true;
}

int QPicPlayWnd::SaveAndCloseAllBays()
{
    SaveOpenBays(m_reopen);
    return CloseAllBays();
}

int QPicPlayWnd::AddReopenInfo(const BayReopenInfo& entry)
{
    for (auto it = m_reopen.begin(); it != m_reopen.end(); ++it)
        if (it->cell == entry.cell) {
            m_reopen.erase(it);
            break;
        }
    m_reopen.push_back(entry);
    return 0;
}

int QPicPlayWnd::ReopenBay(const BayReopenInfo& entry)
{
    if (entry.cell >= 0)
        m_cells->SetFocusWnd(entry.cell);
    BayChannelInfo channel;
    std::string name;
    if (m_deviceInfo && m_deviceInfo->GetBayChnlInfo(entry.channelId.c_str(), &channel) == 0)
        name = channel.strName;
    const int result = OpenBay(entry.channelId.c_str(), name.c_str());
    emit sgnNotifyChangeFlushState();
    return result;
}

int QPicPlayWnd::OnChangeGrant()
{
    emit sgnDevGrantChg();
    return 0;
}

void QPicPlayWnd::OnDevGrantChanged()
{
    std::list<BayReopenInfo> open;
    SaveOpenBays(open);
    if (open.empty())
        return;
    CloseAllBays();
    for (const BayReopenInfo& entry : open)
        ReopenBay(entry);
}

int QPicPlayWnd::OnChangeDevice(const char* deviceId, int operation)
{
    if (!m_deviceInfo || !deviceId)
        return 0;
    for (int cell = 0; cell < kMaxCells; ++cell) {
        std::string channelId, device;
        if (!GetBayCameraId(cell, channelId))
            continue;
        QCommon::GetDeviceIdFromChannelId(channelId, device);
        if (device != deviceId)
            continue;
        if (operation == 1) {
            CloseBayByCameraId(channelId.c_str());
            ClearWnd(cell);
            m_cells->SetWndText(cell, QObject::tr("Device has been removed"));
            QBX_INFO("QPicPlayWnd", "bay %d closed: device %s removed", cell, deviceId);
        } else if (operation == 2) {
            DeviceInfo info;
            const bool known = m_deviceInfo->GetDeviceInfoOfChannel(channelId.c_str(), &info) == 0;
            CloseBayByCameraId(channelId.c_str());
            if (known)
                AddReopenInfo({cell, channelId});
        }
    }
    return 0;
}

int QPicPlayWnd::OnChangeStatus(const char* deviceId, int nodeType)
{
    if (!m_deviceInfo || !deviceId || nodeType != 1)
        return 0;
    int status = 0;
    if (m_deviceInfo->GetDeviceStatus(deviceId, &status) != 0)
        status = 0;
    if (status == 1 && m_reopen.empty())
        return 0;
    const int count = m_deviceInfo->GetDevChnlTotal(deviceId, 1);
    if (count <= 0)
        return -1;
    bool closed = false;
    for (int i = 0; i < count; ++i) {
        BayChannelInfo channel;
        if (m_deviceInfo->GetBayChnlInfoByIndex(deviceId, 1, i, &channel) != 0)
            continue;
        if (status == 1) {
            for (auto it = m_reopen.begin(); it != m_reopen.end();) {
                if (it->channelId != channel.strChannelId) {
                    ++it;
                    continue;
                }
                if (!IsBayOpen(it->cell))
                    ReopenBay(*it);
                it = m_reopen.erase(it);
            }
            continue;
        }
        const int cell = FindBayByCameraId(channel.strChannelId.c_str());
        if (cell < 0)
            continue;
        CloseBayByCameraId(channel.strChannelId.c_str());
        ShowWndText(cell, QObject::tr("device offline"));
        AddReopenInfo({cell, channel.strChannelId});
        QBX_INFO("QPicPlayWnd", "bay %d closed: device %s offline", cell, deviceId);
        closed = true;
    }
    if (status == 1)
        return 0;
    if (!closed)
        return -1;
    DeviceInfo device;
    if (m_deviceInfo->GetDeviceInfo(deviceId, &device) == 0) {
        if (!m_notify)
            m_notify = new QNotifyDlg(this);
        m_notify->ShowNotify(QString::fromStdString(device.strName) + QObject::tr("bay device off line!"));
        m_notify->show();
    }
    return 0;
}

int QPicPlayWnd::OnBayDevStatusNotify()
{
    if (!m_deviceInfo)
        return 0;
    for (auto it = m_reopen.begin(); it != m_reopen.end();) {
        DeviceInfo device;
        int status = 0;
        if (m_deviceInfo->GetDeviceInfoOfChannel(it->channelId.c_str(), &device) != 0 ||
            m_deviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &status) != 0)
            status = 0;
        if (status != 1) {
            ++it;
            continue;
        }
        if (!IsBayOpen(it->cell))
            ReopenBay(*it);
        it = m_reopen.erase(it);
    }
    return 0;
}

int QPicPlayWnd::OnLDblClick(int nId, int, int, int)
{
    if (nId < 0)
        return -1;
    BayWndInfo* bay = GetBayInfo(nId);
    if (!bay)
        return -2;
    if (!bay->carReceived)
        return 0;
    m_detail->SetPicDataList(bay->pictures);
    m_detail->InitPicInfo(bay->block);
    m_detail->show();
    m_detail->raise();
    return 0;
}

} // namespace Wyn
