#pragma once
// A play window's record and the focus window of a grid, and a channel's
// name, as the time playback module's code reads them.
#include <QWidget>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/ChannelInfo.h"

#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Wyn {

// Window w's record, a default one for a window without a record.
inline BaseWndInfo WndInfo(const QBasePlayWnd* grid, int w)
{
    BaseWndInfo info;
    grid->GetWndInfo(w, &info);
    return info;
}

inline int FocusWndOf(const QBasePlayWnd* grid)
{
    int w = -1;
    QWidget* handle = nullptr;
    grid->GetFocusWnd(&w, &handle);
    return w;
}

// The name in the channel's encoder-channel record: false without that record.
inline bool EncChannelName(IDeviceInfoComponent* deviceInfo, const QString& channelId, QString* name)
{
    EncChannelInfo record;
    if (!deviceInfo || channelId.isEmpty() ||
        deviceInfo->GetEncChannelInfo(channelId.toUtf8().constData(), &record) != 0)
        return false;
    *name = QString::fromStdString(record.strName);
    return true;
}

} // namespace Wyn
