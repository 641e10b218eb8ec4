#include "ui/RealMonitor/QIvsVariantKit.h"

#include "components/TreeDataManager/ShowMask.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeHistoryFile.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

QIvsVariantKit::Masks QIvsVariantKit::MasksOf(std::initializer_list<int> deviceTypes)
{
    Masks m;
    m.mask1 = SHOW_DEP | SHOW_DEV | SHOW_CHNL;
    for (int type : deviceTypes) {
        DeviceKind kind;
        if (!DeviceKindOf(type, &kind))
            continue;
        if (kind.word == 1)
            m.mask1 |= int(kind.bit);
        else
            m.mask2 |= int(kind.bit);
    }
    return m;
}

bool QIvsVariantKit::AcceptsDeviceType(const Masks& masks, int deviceType)
{
    return DeviceKindSelected(deviceType, masks.mask1, masks.mask2);
}

void QIvsVariantKit::InitOrgTree(QDeviceTreeWnd* tree)
{
    if (!tree)
        return;
    tree->InitDeviceTreeCtrl(tree->TreeCtrl()->Options().m_filter.typeMask, false, false, 1, 0,
                             tree->IsSecondTreeAllowed(), std::string(), 0x7fff);
}

void QIvsVariantKit::InitTrees(const Trees& trees, int option, const Masks&, std::initializer_list<int> kinds,
                               const char* historyTag)
{
    NodeTypeMask shown = NodeTypeMask::Bits({0, 1, 2, 6, 7, 8});
    for (int bit : kinds)
        shown.Set(bit);
    if (QDeviceTreeWnd* org = trees.org) {
        org->SetTreeOption(option);
        org->SetTreeTypeMask(shown);
        // Through the hub's worker the tree shows the organisation's second tree when it has one.
        if (CTreeMsgTransfer* worker = trees.worker) {
            org->SetSecondTreeAllowed(true);
            org->SetTreeMsgTransfer(worker);
        }
        InitOrgTree(org);
    }
    if (QDeviceTreeWnd* fav = trees.fav) {
        fav->SetTreeOption(option);
        fav->SetTreeMsgTransfer(trees.worker);
        fav->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0x7fff);
    }
    if (QDeviceTreeWnd* his = trees.his) {
        his->SetTreeOption(option);
        his->SetTreeMsgTransfer(trees.worker);
        his->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, false,
                                TreeHistoryFileName(trees.client, historyTag), 0x7fff);
    }
}

int QIvsVariantKit::RecheckWindows(QRealMonitorWnd* grid, IDeviceInfoComponent* deviceInfo, const QDeviceTreeWnd* tree,
                                   const Masks& masks, int changeType)
{
    if (!deviceInfo || !tree)
        return -1;
    if (changeType != 2 || !grid)
        return 0;
    for (int w = 0; w < 64; ++w) {
        RealWndInfo info;
        if (grid->GetWndInfo(w, &info) != 0 || info.strCameraId.isEmpty())
            continue;
        DeviceInfo device;
        const QByteArray id = info.strCameraId.toUtf8();
        if (deviceInfo->GetDeviceInfoByChannel(id.constData(), &device) != 0) {
            grid->CloseVideoByWnd(w);
            continue;
        }
        if (info.nVideoState != RealWndInfo::VideoIdle && !AcceptsDeviceType(masks, device.nType))
            grid->CloseVideoByWnd(w);
    }
    return 0;
}

} // namespace Wyn
