#include "ui/emap/EmapPopupFactory.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/emap/QRealPlayWnd.h"

namespace Wyn {

IEmapLivePopup* EmapPopupFactory::CreateLive(qint64 id, QPoint at, QWidget* map)
{
    auto* popup = new QRealPlayWnd(id, at.x(), at.y(), map);
    // A top-level dialog over the map, not a child drawn inside it.
    popup->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    popup->move(at);
    if (popup->InitComponents(
            m_hub.entity, m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO), m_hub.get<IPtzComponent>(HUB_PTZ),
            m_hub.get<IRealStreamComponent>(HUB_LIVE_STREAM), m_hub.get<IRenderComponent>(HUB_RENDER),
            m_hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD), m_hub.get<ITalkStreamComponent>(HUB_TALK),
            m_hub.get<IIvsDrawComponent>(HUB_IVS_DRAW), nullptr, m_hub.get<IOprLogHandleComponent>(HUB_OPR_LOG)) != 0) {
        delete popup;
        return nullptr;
    }
    return popup;
}

} // namespace Wyn
