#pragma once
// The electronic-map module as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace Wyn {

// One entry of the map's plate-picture request.
struct EMapOpenAnprVideo {
    char channelId[64];
    int windowID;
    int screenX;
    int screenY;
};

class ISnapPic;

class IEmapCtrl {
public:
    virtual ~IEmapCtrl() = default;
    // The hub's snapshot manager, handed on to the map's pop-ups.
    virtual void SetSnapPic(ISnapPic*) {}
    // Local setting 4: kept for the live pop-ups and handed to the TV-wall control of
    // the map's TV-matrix window; -1 without that window or its control.
    virtual int ChangeConfigInfo(bool multicast) = 0;
    virtual void SetDevToMapCenter(QString channelId) = 0;

    // Slot that the entrance pop-ups' signal reaches.
    virtual void onNotifyCarDetailInfo(QString plate, int kind, QString camera, int direction, QString time,
                                       QString picture) = 0;

    // SgnOpenPicture carries num EMapOpenAnprVideo records.
    virtual QMetaObject::Connection ConnectOpenPicture(QObject* receiver, std::function<void(void*, int)> slot,
                                                       Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectCloseAllPicture(QObject* receiver, std::function<void()> slot,
                                                           Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectEmapVisible(QObject* receiver, std::function<void(bool)> slot,
                                                       Qt::ConnectionType type) = 0;
};

} // namespace Wyn
