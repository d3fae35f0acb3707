/*
 * Tests the two conversions between a send method list position and a send_by code. They depend on
 * the capability: the 4G list is Off, Email, FTP, Cloud, and the Wi-Fi list is Off, Email, Cloud,
 * so Cloud sits at position 3 on one and 2 on the other. Anything that does not map falls to Off
 * or position 0.
 */
#include <gtest/gtest.h>

#include "core/send_record.h"
#include "pages/wireless/send_option.h"

namespace {

constexpr std::uint8_t kWifi = 1;
constexpr std::uint8_t k4G = 4;

TEST(SendOption, PositionsFollowTheListOfTheModel)
{
    struct Case {
        std::uint8_t capability;
        int position;
        std::uint8_t sendBy;
    };
    const Case cases[] = {
        {k4G, 0, send_by::kOff},   {k4G, 1, send_by::kEmail},   {k4G, 2, send_by::kFtp},
        {k4G, 3, send_by::kCloud}, {kWifi, 0, send_by::kOff},   {kWifi, 1, send_by::kEmail},
        {kWifi, 2, send_by::kCloud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "capability " << int{c.capability} << " position " << c.position);
        // Each case is checked both ways, so the two functions round-trip every offered method.
        EXPECT_EQ(SendByFromSendOption(c.position, c.capability), c.sendBy);
        EXPECT_EQ(SendOptionFromSendBy(c.sendBy, c.capability), c.position);
    }
}

TEST(SendOption, NoSelectionAndUnofferedMethodsFallToOff)
{
    // No selection (-1) and a position past the Wi-Fi list give Off. MMS, which neither list
    // offers, and the unknown code 9 give position 0.
    EXPECT_EQ(SendByFromSendOption(-1, k4G), send_by::kOff);
    EXPECT_EQ(SendByFromSendOption(3, kWifi), send_by::kOff);
    EXPECT_EQ(SendOptionFromSendBy(send_by::kMms, k4G), 0);
    EXPECT_EQ(SendOptionFromSendBy(9, kWifi), 0);
}

}  // namespace
