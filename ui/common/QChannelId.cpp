#include "ui/common/QChannelId.h"

#include "model/ZqoId.h"

namespace Wyn {

QChannelId::QChannelId(const QString& id)
{
    const QByteArray text = id.toUtf8();
    const Zqo::ChannelId c(std::string_view(text.constData(), size_t(text.size())));
    valid = c.IsValid();
    deviceId = valid ? QString::fromUtf8(c.DeviceId().data(), int(c.DeviceId().size())) : id;
    unitType = c.UnitType();
    unitIndex = c.UnitIndex();
    channelIndex = c.ChannelIndex();
}

} // namespace Wyn
