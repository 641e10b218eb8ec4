#include <mutex>

#include "hub/ModuleRegistry.h"

namespace Wyn {
namespace {

std::mutex g_lock;
HubModuleCreator g_creators[MOD_KIND_COUNT] = {};

const char* const kNames[MOD_KIND_COUNT] = {"QRealMonitorCtrl",
                                            "QTimePlayBackCtrl",
                                            "QLocalPlayBackCtrl",
                                            "QANPRMonitorCtrl",
                                            "QEmapCtrl",
                                            "QTVMatrixTaskCtrl",
                                            "QTalkMonitorCtrl",
                                            "QRealMonitorIVSB",
                                            "QRealMonitorISD",
                                            "QIvsPcCtrl",
                                            "QLocalResMgrCtrl",
                                            "QLocalConfigCtrl",
                                            "QSnapPic",
                                            "QAlarmSendCtrl",
                                            "QNotifyDlg",
                                            "QNKBCommunicate",
                                            "QRealPlayWnd",
                                            "QMultiPlaybackCommonctrl",
                                            "QMiniAnprMonitorWnd",
                                            "QANPRForEntrance",
                                            "QDeviceTreeModule",
                                            "QTaskCtrlManager",
                                            "QAlarmSchemeMainDlg",
                                            "QAlarmManageCtrl",
                                            "QAlarmLinkCtrl",
                                            "QRealMonitorIVSF"};

} // namespace

int RegisterHubModule(int kind, HubModuleCreator creator)
{
    if (kind < 0 || kind >= MOD_KIND_COUNT)
        return -1;
    std::lock_guard<std::mutex> guard(g_lock);
    g_creators[kind] = creator;
    return 0;
}

HubModuleCreator FindHubModule(int kind)
{
    if (kind < 0 || kind >= MOD_KIND_COUNT)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return g_creators[kind];
}

const char* HubModuleName(int kind)
{
    return kind >= 0 && kind < MOD_KIND_COUNT ? kNames[kind] : "unknown";
}

} // namespace Wyn
