#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonString, EscapesAndKeepsTheOutputValidUtf8)
{
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"line\nbreak\ttab\x01", "\"line\\nbreak\\ttab\\u0001\""},
        {"相机 E 120°", "\"相机 E 120°\""},
        // A field of a damaged or foreign file: GBK bytes, a cut sequence, an overlong form.
        {"\xC9\xE3", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"ab\xE7\x9B", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        // C1 controls, which a terminal showing the output could obey.
        {"a\xC2\x9B" "31m\xC2\x85", "\"a\\u009b31m\\u0085\""},
        {"\xC2\xA0", "\"\xC2\xA0\""},
        // Bidirectional overrides and isolates, escaped; the characters around them are text.
        {"x\xE2\x80\xAE" "y\xE2\x81\xA9\xE2\x80\xAF", "\"x\\u202ey\\u2069\xE2\x80\xAF\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

}  // namespace
