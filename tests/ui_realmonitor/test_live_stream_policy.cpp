// The stream lookups of the live view's stream policy, without a window: the
// channel's device, the stream count of its encoder unit, the missing-stream notice.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/RealMonitor/LiveStreamPolicy.h"

namespace Wyn {
namespace {

// Devices "D1" (unit 2 has 3 streams) and "D2" (stream count unknown); channels "<dev>$1$0$<n>",
// "D3$..." has a device but no encoder record.
class Devices : public DeviceInfoFake {
public:
    std::string askedUnitOf;
    int askedUnit = -1;
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        const std::string dev = std::string(channelId).substr(0, 2);
        if (dev != "D1" && dev != "D2" && dev != "D3")
            return -1;
        out->strDeviceId = dev;
        out->strName = "Gate " + dev;
        return 0;
    }
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int) override
    {
        if (std::string(channelId).rfind("D3", 0) == 0)
            return -1;
        out->nUnitIndex = 2;
        return 0;
    }
    int GetUnitAttr(const char* devId, int, int unit) override
    {
        askedUnitOf = devId;
        askedUnit = unit;
        return std::string(devId) == "D1" ? 3 : -1;
    }
};

TEST(LiveStreamPolicy, StreamCountOfTheChannelsEncoderUnit)
{
    Devices devices;
    const LiveStreamPolicy lookup(&devices);
    struct Case {
        const char* channel;
        bool known;
        int count;
    };
    const Case cases[] = {
        {"D1$1$0$0", true, 3},
        {"D2$1$0$0", true, 0}, // count unknown: 0
        {"D3$1$0$0", true, 0}, // no encoder record: 0
        {"X9$1$0$0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        DeviceInfo device;
        int count = 77;
        EXPECT_EQ(c.known, lookup.ReadStreamCount(QString::fromLatin1(c.channel), &device, &count));
        EXPECT_EQ(c.count, count);
    }
    DeviceInfo device;
    int count = 0;
    lookup.ReadStreamCount(QStringLiteral("D1$1$0$4"), &device, &count);
    EXPECT_EQ("D1", devices.askedUnitOf);
    EXPECT_EQ(2, devices.askedUnit);

    const LiveStreamPolicy none(nullptr);
    count = 5;
    EXPECT_FALSE(none.ReadStreamCount(QStringLiteral("D1$1$0$0"), &device, &count));
    EXPECT_EQ(0, count);
}

TEST(LiveStreamPolicy, MissingStreamNotices)
{
    DeviceInfo device;
    device.strName = "Gate";
    device.strDeviceId = "1001";
    EXPECT_EQ(QStringLiteral("Device Gate(ID:1001) No AssisStream Right"),
              LiveStreamPolicy::NoStreamNotice(device, NOTICE_NO_ASSIST));
    EXPECT_EQ(QStringLiteral("Device Gate(ID:1001) No ThirdStream Right"),
              LiveStreamPolicy::NoStreamNotice(device, NOTICE_NO_THIRD));
}

} // namespace
} // namespace Wyn
