#include "ui/tvwall/TVWallTreeBinding.h"

#include <string>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/TVWallChannelRules.h"

namespace Wyn {

namespace {
const char* const kLog = "QSetMatrixTaskDlg";
} // namespace

int TVWallTreeBinding::Check(TreeItem* item, bool showNoWnd, IDeviceInfoComponent* deviceInfo,
                             QGraphicConfigWnd* canvas, const char** refusal)
{
    *refusal = nullptr;
    if (!item || !canvas)
        return -1;
    std::string deviceId;
    if (item->IsDevice())
        deviceId = item->GetId().toStdString();
    else if (item->IsChannel() && deviceInfo) {
        DeviceInfo dev;
        if (deviceInfo->GetChnlDeviceInfo(item->GetId().toUtf8().constData(), &dev) == 0)
            deviceId = dev.strDeviceId;
    }
    if (deviceId.empty()) {
        QBX_ERROR(kLog, "bind: no device for item %s (device %d, channel %d)", item->GetId().toUtf8().constData(),
                  int(item->IsDevice()), int(item->IsChannel()));
        return -1;
    }
    const int check = canvas->CheckBindChannel(deviceId, item->GetDeviceType());
    if (check != 0) {
        *refusal = TVWallChannelRules::BindRefusalText(check, showNoWnd);
        return -1;
    }
    return 0;
}

} // namespace Wyn
