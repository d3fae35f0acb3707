#include "core/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

TEST(PcTimeZoneIndex, MapsLocalHourAtEpochToZoneIndex)
{
    struct Case {
        int localHour;
        int zoneIndex;
    };
    for (const Case& c : {Case{0, 12}, Case{8, 20}, Case{12, 24}, Case{13, 1}, Case{19, 7}, Case{23, 11},
                          Case{-30, 0}, Case{40, 24}}) {
        EXPECT_EQ(PcTimeZoneIndex(c.localHour), c.zoneIndex) << "local hour " << c.localHour;
    }
}

class SystemTimeZone : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ")) {
            savedTz_ = tz;
        }
    }
    void TearDown() override
    {
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(SystemTimeZone, ZoneIndexFollowsTz)
{
    struct Case {
        const char* tz;  // POSIX TZ: the sign is the opposite of the UTC offset
        int zoneIndex;
    };
    for (const Case& c : {Case{"XXX0", 12}, Case{"XXX-8", 20}, Case{"XXX5", 7}, Case{"XXX-5:30", 17},
                          Case{"XXX12", 24}, Case{"XXX-12", 24}}) {
        setenv("TZ", c.tz, 1);
        tzset();
        EXPECT_EQ(PcTimeZoneIndex(SystemLocalHourAtEpoch()), c.zoneIndex) << "TZ=" << c.tz;
    }
}

}  // namespace
