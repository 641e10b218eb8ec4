#pragma once
// A playback pop-up of the map as the map module drives it.
#include <QMetaObject>
#include <functional>
#include <string>

class QObject;
class QWidget;

namespace Wyn {

struct EMapOpenRecord;
struct QueryRecFileSet_t;
struct RecordQueryItem;

class IEmapPlaybackPopup {
public:
    virtual ~IEmapPlaybackPopup() = default;
    virtual QWidget* Widget() = 0;
    // The record query of one page entry.
    virtual void FillQueryRequest(const EMapOpenRecord& entry, RecordQueryItem* condition) = 0;
    virtual void StopAllPlayback() = 0;
    virtual void ShowQuerying(int result, const std::string& channelId) = 0;
    // One channel's records; the set lives for the call.
    virtual void OnQueryInfoNotify(const QueryRecFileSet_t* set) = 0;
    virtual void UnInit() = 0;
    // 0, or -1 when nothing applies.
    virtual int OnDeviceStatusChange(const std::string& id, int nodeType) = 0;
    virtual int OnDeviceDelete(const std::string& devId, int operation) = 0;
    virtual int OnCmsOffline() = 0;

    // SgnClosePlayback carries the low 32 bits of the pop-up's id.
    virtual QMetaObject::Connection ConnectClosePlayback(QObject* receiver, std::function<void(int)> slot,
                                                         Qt::ConnectionType type) = 0;
};

} // namespace Wyn
