#pragma once
// The snapshot manager as the hub and the play windows see it.
#include <QMetaObject>
#include <QString>
#include <functional>

#include "components/recordaccess/SnapPicInfo.h"

class QObject;

namespace Wyn {

class ISnapPic {
public:
    virtual ~ISnapPic() = default;
    virtual void Release() = 0;
    // Key 25: the dialog is shown unless Silence is set.
    virtual void SetShowSnapDialog(bool on) = 0;
    virtual void SetMultiCaptureParam(int timeSpan, int count) = 0;
    virtual void SetPicPath(QString path) = 0;
    virtual void SetPicFormat(int format) = 0;
    // The FTP texts are kept only when not empty: 0, or -1 for an empty text.
    virtual int SetFtpPath(QString text) = 0;
    virtual int SetFtpUser(QString text) = 0;
    virtual int SetFtpPassword(QString text) = 0;
    // A snapshot of a player port: the capture's sequence number, negative on failure.
    virtual int SingleCapPic(SnapPicInfo info, int port) = 0;
    // A continuous capture: its index, -1 while one runs.
    virtual int MultiCapPic(SnapPicInfo info, int port) = 0;

    virtual QMetaObject::Connection ConnectUploadPicInfo(QObject* receiver, std::function<void(QString)> slot,
                                                         Qt::ConnectionType type) = 0;
};

} // namespace Wyn
