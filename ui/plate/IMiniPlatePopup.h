#pragma once
// The plate pop-up opened from the map, as the hub sees it. It also takes
// the broadcasts of Wyn::IModuleComponent.
#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace Wyn {

class IMiniPlatePopup {
public:
    virtual ~IMiniPlatePopup() = default;
    virtual void SetCamera(QString cameraId) = 0;
    virtual void SetPicFolder(QString path) = 0;
    virtual void RefreshStatus() = 0;

    virtual QMetaObject::Connection ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                                    Qt::ConnectionType type) = 0;
};

} // namespace Wyn
