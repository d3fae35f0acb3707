/*
 * Checks that PcTimeZoneIndex gives 12 plus the offset's whole hours, truncated toward zero and
 * held within 0 to 24.
 */
#include "core/time_zone.h"

#include <gtest/gtest.h>

namespace {

TEST(PcTimeZoneIndex, DropsTheMinutesAndHoldsTheEnds)
{
    struct Case {
        int offsetMinutes;
        int zoneIndex;
    };
    // -59 minutes gives 12, not 11, and 14 hours clamps to 24.
    for (const Case& c : {Case{0, 12}, Case{8 * 60, 20}, Case{-5 * 60, 7}, Case{5 * 60 + 30, 17},
                          Case{-(3 * 60 + 30), 9}, Case{12 * 60, 24}, Case{-12 * 60, 0}, Case{14 * 60, 24},
                          Case{-59, 12}}) {
        EXPECT_EQ(PcTimeZoneIndex(c.offsetMinutes), c.zoneIndex) << "offset " << c.offsetMinutes << " min";
    }
}

}  // namespace
