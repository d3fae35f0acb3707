#pragma once

#include <cstdint>

// The byte transform every settings file passes through before it reaches the
// card and after it comes back. Applied in place, byte by byte; a null buffer
// or a length of zero or less is left alone.
void ScrambleBytes(std::uint8_t* buffer, int length);
void UnscrambleBytes(std::uint8_t* buffer, int length);
