#include "cli/json_writer.h"

#include <cstdio>

#include "platform/utf8.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The code point of a well-formed two- or three-byte sequence.
unsigned int CodePoint(std::string_view sequence)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned int>(static_cast<unsigned char>(sequence[i])); };
    // Takes 5 bits from a two-byte lead, or 4 from a three-byte lead, plus 6 from each
    // continuation byte; for the bytes 0xC2 0x85 that is (0x02 << 6) | 0x05 = 0x85.
    if (sequence.size() == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c == '\r') {
            json += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            json += escaped;
        } else if (u >= 0x80) {
            const std::size_t length = platform::Utf8SequenceLength(text.substr(i));
            // A length of 0 means no valid sequence starts here; only this one byte is replaced,
            // and the scan resumes at the next byte.
            if (length == 0) {
                json += kReplacement;
                ++i;
            } else if (const std::string_view sequence = text.substr(i, length);
                       platform::IsC1Control(sequence) || platform::IsBidiControl(sequence)) {
                // Escaped, so that a script printing the value cannot be steered by it either.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", CodePoint(sequence));
                json += escaped;
                i += length;
            } else {
                json.append(text.substr(i, length));
                i += length;
            }
            // Each branch above has already advanced i, so the shared increment below must be
            // skipped.
            continue;
        } else {
            json += c;
        }
        ++i;
    }
    json += '"';
    return json;
}
