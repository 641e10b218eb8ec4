// SDK time: the one-hour daylight-saving correction with the switch on and
// off, local break-down and setting the clock through the base library.
#include "sdk/Src/PavoTime.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace Pavo;

namespace {

// A clock the test moves and that records (or refuses) settings.
class FakeClock : public qbx::DClock {
public:
    int64_t now = 0;
    bool refuse = false;
    int sets = 0;
    int64_t lastSet = 0;
    int64_t NowMs() const override { return now; }
    int SetNowMs(int64_t ms) override
    {
        if (refuse)
            return -1;
        ++sets;
        lastSet = ms;
        return 0;
    }
};

const int64_t kWinter = 1389873600000; // 2014-01-16 12:00:00 UTC
const int64_t kSummer = 1405512000000; // 2014-07-16 12:00:00 UTC

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_oldTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        qbx::DClock::Install(&m_clock);
    }
    void TearDown() override
    {
        qbx::DClock::Install(nullptr);
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        PavoTime::SetDaylightSaving(true);
    }
    static void Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }
    FakeClock m_clock;
    std::string m_oldTz;
    bool m_hadTz = false;
};

// Central European time: +1 h, daylight saving from the last Sunday of March.
const char* const kCet = "CET-1CEST,M3.5.0,M10.5.0/3";
// A zone without daylight saving.
const char* const kCst = "CST-8";

} // namespace

TEST_F(TimeTest, SwitchOnIsDefaultAndPassesTimesThrough)
{
    Zone(kCet);
    EXPECT_TRUE(PavoTime::GetDaylightSaving());
    EXPECT_FALSE(PavoTime::CorrectionActive());
    for (int64_t t : {kWinter, kSummer}) {
        m_clock.now = t;
        EXPECT_EQ(PavoTime::GetNowMs(), t);
        PavoTime stored(t);
        EXPECT_EQ(stored.GetTimeMs(), t);
    }
}

TEST_F(TimeTest, SwitchOffInADaylightSavingZoneAddsAnHourAllYear)
{
    Zone(kCet);
    PavoTime::SetDaylightSaving(false);
    EXPECT_TRUE(PavoTime::CorrectionActive());
    for (int64_t t : {kWinter, kSummer}) {
        m_clock.now = t;
        EXPECT_EQ(PavoTime::GetNowMs(), t + 3600000) << t;
        PavoTime roundTrip;
        roundTrip.SetNow();
        int64_t read = roundTrip.GetTimeMs();
        roundTrip.SetTimeMs(read);
        EXPECT_EQ(roundTrip.GetTimeMs(), read);
    }
}

TEST_F(TimeTest, SwitchOffWithoutDaylightSavingInAprilChangesNothing)
{
    Zone(kCst);
    PavoTime::SetDaylightSaving(false);
    EXPECT_FALSE(PavoTime::CorrectionActive());
    m_clock.now = kSummer;
    EXPECT_EQ(PavoTime::GetNowMs(), kSummer);
}

TEST_F(TimeTest, LocalBreakDown)
{
    Zone(kCet);
    struct tm out = {};
    out.tm_year = 77;
    EXPECT_EQ(PavoLocalTime(nullptr, &out), 22);
    EXPECT_EQ(out.tm_year, 77); // untouched

    const int64_t summerSeconds = kSummer / 1000; // 14:00 CEST
    struct Case {
        bool honoured;
        int hour;
        int isdst;
    };
    const Case cases[] = {{true, 14, 1}, {false, 13, 0}};
    for (const Case& c : cases) {
        PavoTime::SetDaylightSaving(c.honoured);
        ASSERT_EQ(PavoLocalTime(&summerSeconds, &out), 0);
        EXPECT_EQ(out.tm_hour, c.hour) << c.honoured;
        EXPECT_EQ(out.tm_isdst, c.isdst) << c.honoured;
        EXPECT_EQ(out.tm_mday, 16);
    }
    // In winter the correction still moves the time an hour back.
    const int64_t winterSeconds = kWinter / 1000; // 13:00 CET
    ASSERT_EQ(PavoLocalTime(&winterSeconds, &out), 0);
    EXPECT_EQ(out.tm_hour, 12);
    EXPECT_EQ(out.tm_isdst, 0);
}

TEST_F(TimeTest, SyncLocalTimeGoesThroughTheClock)
{
    Zone(kCst);
    m_clock.now = kSummer;
    EXPECT_EQ(SyncLocalTime(120), 1);
    EXPECT_EQ(m_clock.sets, 1);
    EXPECT_EQ(m_clock.lastSet, kSummer + 120000);

    // Without privilege the clock refuses: reported as a failure, not success.
    m_clock.refuse = true;
    EXPECT_EQ(SyncLocalTime(0), 0);
    m_clock.refuse = false;

    // A target in 2036 (or before 1970) is refused before the clock is touched.
    const int64_t in2036 = 2082758400; // 2036-01-01 00:00:00 UTC
    EXPECT_EQ(SyncLocalTime(in2036 + 86400 * 30 - kSummer / 1000), -1);
    EXPECT_EQ(SyncLocalTime(-kSummer / 1000 - 86400 * 400), -1);
    EXPECT_EQ(m_clock.sets, 1);
}

TEST_F(TimeTest, MonotonicTickIsReplaceable)
{
    static int64_t fake = 77;
    PavoTime::SetTickSource([] { return fake; });
    EXPECT_EQ(PavoTime::GetTickMs(), 77);
    PavoTime::SetTickSource(nullptr);
    int64_t a = PavoTime::GetTickMs();
    m_clock.now = 0; // the wall clock moving back does not move the tick
    EXPECT_GE(PavoTime::GetTickMs(), a);
}
