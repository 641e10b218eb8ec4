// The temporary channel tree of the TV-wall pop-up (mode 1): the channels its
// host hands over, each with the state the tree shows.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

namespace Wyn {

namespace {

// Tree state of a channel state: 0 offline, 2 and 4 kept, the others online (1).
int TreeStateOfChannel(int status)
{
    if (status == 1 || status == 8)
        return 0;
    return status == 2 || status == 4 ? status : 1;
}

bool IsNullNodeType(const NodeTypeMask& kind)
{
    return !kind.Any() || IsMaskUnset(kind);
}

} // namespace

NodeTypeMask QSetMatrixTaskDlg::GetChannelNodeType(const std::string& channelId, std::string* name, int* state)
{
    const NodeTypeMask none(-1);
    if (channelId.empty() || !m_pDeviceInfo)
        return none;
    const int unitType = m_pDeviceInfo->GetUnitTypeOfChnl(channelId);
    DeviceInfo device;
    const bool known = m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) == 0;
    const int deviceType = known ? device.nType : -1;
    int status = 0;
    if (m_pDeviceInfo->GetChnlStatus(channelId.c_str(), &status) == 0) {
        *state = TreeStateOfChannel(status);
    } else {
        int deviceStatus = 0;
        if (known)
            m_pDeviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &deviceStatus);
        *state = deviceStatus == 0 || deviceStatus == 2 ? 0 : 1;
    }
    if (unitType == 1) {
        EncChannelInfo record;
        if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &record) != 0)
            return none;
        *name = record.strName;
        return GetChannelKindMask(1, deviceType, record.nCameraType, 0);
    }
    if (unitType == 5) {
        TvWallInChannelInfo record;
        if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &record) != 0)
            return none;
        *name = record.strName;
        return GetChannelKindMask(5, deviceType, -1, 0);
    }
    return none;
}

void QSetMatrixTaskDlg::FillTempTree(std::vector<std::string>& channels)
{
    if (!m_pTemTree->GetRootItem()) {
        channels.swap(m_state.PendingTreeItems());
        return;
    }
    m_pTemTree->ClearHistoryItems();
    if (!m_pDeviceInfo)
        return;
    for (const std::string& id : channels) {
        std::string name;
        int state = 0;
        const NodeTypeMask kind = GetChannelNodeType(id, &name, &state);
        if (IsNullNodeType(kind))
            continue;
        ChannelInfo base;
        const int number = m_pDeviceInfo->GetChnlBaseInfo(id.c_str(), &base) == 0 ? base.nChannelIndex : 0;
        m_pTemTree->InsertHistoryItem(kind, QString::fromStdString(name), id, state,
                                      m_pDeviceInfo->GetUnitTypeOfChnl(id), number);
    }
}

void QSetMatrixTaskDlg::OnReCreateTreeCallback(bool ok, QWidget*)
{
    if (ok && !m_bFirstTree)
        return;
    m_bFirstTree = false;
    // The pending list stays: a later rebuild of a search result fills the tree from it again.
    if (!m_state.PendingTreeItems().empty())
        FillTempTree(m_state.PendingTreeItems());
}

} // namespace Wyn
