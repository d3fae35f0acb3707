/*
 * Counts, cuts and checks UTF-8 by its lead bytes, meaning bytes not of the form 10xxxxxx.
 */
#include "platform/utf8.h"

namespace platform {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

int Utf8Length(std::string_view text)
{
    int length = 0;
    for (char c : text) length += IsContinuation(c) ? 0 : 1;
    return length;
}

std::string Utf8Truncate(std::string_view text, int characters)
{
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts just before the lead byte that would start character number characters+1: "héllo"
        // cut to 2 gives "hé".
        if (!IsContinuation(text[i]) && seen++ == characters) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::size_t Utf8SequenceLength(std::string_view text)
{
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned int lowest = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        // Leads 0x80 to 0xC1 (continuations and overlong two-byte starts) and 0xF5 and up never
        // start a valid sequence.
        return 0;
    }
    if (text.size() < length) return 0;
    // Keeps the lead's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
    unsigned int codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past 0x10FFFF and UTF-16
    // surrogates.
    return codePoint >= lowest && codePoint <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace platform
