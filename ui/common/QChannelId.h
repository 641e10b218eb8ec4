#pragma once
// A channel id held as a QString, taken apart as Zqo::ChannelId does.
#include <QString>

namespace Wyn {

struct QChannelId {
    explicit QChannelId(const QString& id);
    bool valid = false;
    QString deviceId; // the whole id when it is not a channel id
    int unitType = 0;
    int unitIndex = 0;
    int channelIndex = 0;
};

} // namespace Wyn
