#pragma once
// The alarm-scheme module as the hub sees it: the components it is given
// once it exists (none owned, any may be null).
namespace Wyn {

class IDeviceInfoComponent;
class IAlarmAnalyseComponent;
class IClientInitComponent;
class IPtzComponent;
class CTreeMsgTransfer;

class IAlarmSchemeCtrl {
public:
    virtual ~IAlarmSchemeCtrl() = default;
    virtual void Init(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarmAnalyse,
                      IClientInitComponent* clientLogin, IPtzComponent* ptz, CTreeMsgTransfer* treeMsgTransfer) = 0;
};

} // namespace Wyn
