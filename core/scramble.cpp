/*
 * A reversible byte transform. Scrambling XORs each byte with a fixed key, then rotates it right
 * by two bits. Unscrambling rotates left by two, then XORs, undoing the steps in reverse order.
 */
#include "core/scramble.h"

#include <bit>

namespace {

constexpr std::uint8_t kScrambleKey = 0xEE;
constexpr int kScrambleRotation = 2;

}  // namespace

void ScrambleBytes(std::uint8_t* buffer, int length)
{
    if (buffer == nullptr) {
        return;
    }
    for (int i = 0; i < length; ++i) {
        buffer[i] = std::rotr(static_cast<std::uint8_t>(buffer[i] ^ kScrambleKey), kScrambleRotation);
    }
}

void UnscrambleBytes(std::uint8_t* buffer, int length)
{
    if (buffer == nullptr) {
        return;
    }
    for (int i = 0; i < length; ++i) {
        buffer[i] = std::rotl(buffer[i], kScrambleRotation) ^ kScrambleKey;
    }
}
