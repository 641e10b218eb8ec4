#pragma once
// A live pop-up of the map as the map module drives it.
#include <QMetaObject>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace Wyn {

struct EMapOpenVideo;

class IEmapLivePopup {
public:
    virtual ~IEmapLivePopup() = default;
    virtual QWidget* Widget() = 0;
    virtual void SetModuleName(const char* recordFolder) = 0;
    virtual void SetMultiCast(bool on) = 0;
    virtual void SetPtzBtnShow(bool show) = 0;
    // Turn the camera to the preset once its first stream runs.
    virtual void SetGotoPrePoint(int preset, const std::string& name) = 0;
    virtual int OpenVideo(const EMapOpenVideo& entry) = 0;
    virtual int OpenLinkVideo(const std::string& channelId, const std::vector<std::string>& cameras) = 0;
    virtual void CloseAllVideo() = 0;
    // Intelligent-video alarm data for the windows showing that camera.
    virtual void SetIvsInfo(const std::string& cameraId, int alarmType, int eventType, const std::string& message,
                            const char* data, int length) = 0;
    virtual void UnInit() = 0;
    virtual bool IsFullScreen() const = 0;
    // 0, or -1 when the pop-up lacks what the change needs.
    virtual int OnDeviceStatusChange(const std::string& id, int nodeType) = 0;
    virtual int OnDeviceChange(const std::string& devId, int changeType) = 0;
    virtual void OnGrantChange() = 0;
    virtual int OnCmsOffline() = 0;
    // The panel enabled again and the video of before the server loss reopened.
    virtual void ReOpenVideo() = 0;

    // SgnCloseRealPlay carries the low 32 bits of the pop-up's id.
    virtual QMetaObject::Connection ConnectCloseRealPlay(QObject* receiver, std::function<void(int)> slot,
                                                         Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectSendMessToMap(QObject* receiver, std::function<void(int)> slot,
                                                         Qt::ConnectionType type) = 0;
};

} // namespace Wyn
