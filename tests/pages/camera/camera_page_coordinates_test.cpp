/*
 * Tests the six coordinate boxes and the two direction lists of the camera page. Typed values are
 * checked as soon as they are typed: a value out of range is replaced by one that fits and raises
 * one warning. The degree limits of 180 and 90 allow no minutes or seconds. Values in a record
 * that the user did not type are corrected silently when shown.
 */
#include <vector>

#include "core/model_codes.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

class CoordinateTest : public CameraPageTest {
protected:
    // Every test here starts with the page open for TC-5805G and with the messages from opening
    // cleared, so message counts reflect only the test's own typing.
    void SetUp() override
    {
        CameraPageTest::SetUp();
        Open(model::kTc5805G);
        host.ClearMessages();
    }
};

TEST_F(CoordinateTest, DegreesAllowNoMinutesAtTheLimit)
{
    struct Case {
        int otherId;
        const char* other;
        int typedId;
        const char* typed;
        const char* corrected;
        std::size_t warnings;
    };
    // Worked cases: longitude 180 with 5 minutes or 1 second becomes 179, with 0 minutes it
    // stands, and 181 becomes 180. Latitude 90 forces later minutes or seconds to 0, and 90 typed
    // beside 3 seconds becomes 89. An emptied box gets 0 without a warning.
    const std::vector<Case> cases{
        {kLonMin, "5", kLonDeg, "180", "179", 1},
        {kLonSec, "1", kLonDeg, "180", "179", 1},
        {kLonMin, "0", kLonDeg, "180", "180", 0},
        {kLonMin, "0", kLonDeg, "181", "180", 1},
        {kLatDeg, "90", kLatMin, "7", "0", 1},
        {kLatDeg, "90", kLatSec, "59", "0", 1},
        {kLatDeg, "89", kLatMin, "60", "59", 1},
        {kLatSec, "3", kLatDeg, "90", "89", 1},
        {kLonDeg, "180", kLonMin, "", "0", 0},
        {kLonDeg, "170", kLonSec, "59", "59", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typedId << " " << c.typed);
        // All six boxes are zeroed first so that each case sees only its own other value. Messages
        // are cleared after that, so only the warning for the typed value counts.
        for (int id : {kLonDeg, kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec}) dialog->TypeText(id, "0");
        ASSERT_TRUE(dialog->TypeText(c.otherId, c.other));
        host.ClearMessages();
        dialog->TypeText(c.typedId, c.typed);
        EXPECT_EQ(dialog->Text(c.typedId), c.corrected);
        ASSERT_EQ(host.Messages().size(), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
            EXPECT_EQ(host.Messages()[0].text, "The input is out of range!");
        }
    }
}

// Emptying a box writes its minimum, selected, so typing 123 gives 123 and not 012.
TEST_F(CoordinateTest, AnEmptiedBoxTakesTheNextKeysWhole)
{
    for (const auto& [id, keys] : {std::pair{kLonDeg, "123"}, std::pair{kLatMin, "45"}}) {
        SCOPED_TRACE(keys);
        ASSERT_TRUE(dialog->TypeText(id, ""));
        EXPECT_EQ(dialog->Text(id), "0");
        EXPECT_TRUE(dialog->ControlState(id).textSelected);
        EXPECT_TRUE(dialog->TypeKeys(id, keys));
        EXPECT_EQ(dialog->Text(id), keys);
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CoordinateTest, CoordinatesAreShownAndReadBack)
{
    dialog->TypeText(kLonDeg, "123");
    dialog->TypeText(kLatSec, "45");
    // Longitude position 1 shows as W, while latitude, left alone, already holds 1, which shows as
    // N.
    ASSERT_TRUE(dialog->Pick(kLonDir, 1));
    Close();
    EXPECT_EQ(state.Menu.F2.LonDeg, 123);
    EXPECT_EQ(state.Menu.F2.LatSec, 45);
    EXPECT_EQ(state.Menu.F2.LonDir, 1);
    EXPECT_EQ(state.Menu.F2.LatDir, 1);

    Open(model::kTc5805G);
    EXPECT_EQ(dialog->Text(kLonDeg), "123");
    EXPECT_EQ(dialog->Text(kLatSec), "45");
    EXPECT_EQ(Entry(kLonDir), "W");
    EXPECT_EQ(Entry(kLatDir), "N");
}

// Corrected without a warning: the user typed none of it, and the page is not yet shown.
TEST_F(CameraPageTest, AnImpossibleCoordinateFromTheRecordIsCorrectedWhenShown)
{
    // Preload marks NANO-B as already read, so Open shows these edited fields instead of reading
    // menu.dat.
    Preload(model::kNanoB);
    state.Menu.F1.LonDeg = 180;
    state.Menu.F1.LonMin = 30;
    state.Menu.F1.LatDeg = 200;
    Open(model::kNanoB);
    // 180 degrees of longitude allows no 30 minutes, so the minutes become 0 and the degrees stay,
    // while latitude 200 is cut to 90. Closing writes the corrected values back into the record.
    EXPECT_EQ(dialog->Text(kLonDeg), "180");
    EXPECT_EQ(dialog->Text(kLonMin), "0");
    EXPECT_EQ(dialog->Text(kLatDeg), "90");
    EXPECT_TRUE(host.Messages().empty());
    Close();
    EXPECT_EQ(state.Menu.F1.LonMin, 0);
    EXPECT_EQ(state.Menu.F1.LatDeg, 90);
}

}  // namespace
