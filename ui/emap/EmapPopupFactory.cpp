#include "ui/emap/EmapPopupFactory.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Query/IQueryComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/emap/QPlaybackCommonCtrl.h"
#include "ui/emap/QRealPlayWnd.h"

namespace Wyn {

QRealPlayWnd* EmapPopupFactory::NewLivePopup(const HubComponents& hub, qint64 id, QPoint at, QWidget* parent,
                                             ISnapPic* snap)
{
    auto* popup = new QRealPlayWnd(id, at.x(), at.y(), parent);
    // A top-level dialog over the map, not a child drawn inside it.
    popup->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    popup->move(at);
    if (popup->InitComponents(hub.entity, hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                              hub.get<IPtzComponent>(HUB_PTZ), hub.get<IRealStreamComponent>(HUB_LIVE_STREAM),
                              hub.get<IRenderComponent>(HUB_RENDER), hub.get<IRecordAccessComponent>(HUB_LOCAL_RECORD),
                              hub.get<IClientInitComponent>(HUB_LOGIN), hub.get<ITalkStreamComponent>(HUB_TALK),
                              hub.get<IIvsDrawComponent>(HUB_IVS_DRAW), snap,
                              hub.get<IOprLogHandleComponent>(HUB_OPR_LOG)) != 0) {
        delete popup;
        return nullptr;
    }
    return popup;
}

IEmapLivePopup* EmapPopupFactory::CreateLive(qint64 id, QPoint at, QWidget* map)
{
    return NewLivePopup(m_hub, id, at, map, m_snap);
}

IEmapPlaybackPopup* EmapPopupFactory::CreatePlayback(qint64 id, QPoint at, QWidget* map)
{
    auto* popup = new QPlaybackCommonCtrl(id, map, at.x(), at.y());
    popup->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    popup->move(at);
    if (popup->Init(m_hub.entity, m_hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO),
                    m_hub.get<IPlaybackComponent>(HUB_PLAYBACK), m_hub.get<IRenderComponent>(HUB_RENDER),
                    m_hub.get<IQueryComponent>(HUB_RECORD_QUERY), m_hub.get<IClientInitComponent>(HUB_LOGIN), m_snap,
                    m_hub.get<IOprLogHandleComponent>(HUB_OPR_LOG)) != 0) {
        delete popup;
        return nullptr;
    }
    return popup;
}

} // namespace Wyn
