#pragma once

#include <cstdint>
#include <span>
#include <string>

// Properties the fuzz targets hold the code to. Each takes one input, runs it through
// the real code, and returns what went wrong, or nothing when every property held.
// The libFuzzer targets stop on the first broken property; the corpus replay test
// reports them.

// Input: a model slot selector, a language byte, then the bytes of menu.dat.
std::string MenuFileProperties(std::span<const std::uint8_t> input);

// Input: a model slot selector, then the bytes of CFG.BIN.
std::string SendFileProperties(std::span<const std::uint8_t> input);

// Input: a selector for the check and its parameters, then the text typed into a box.
std::string TextCheckProperties(std::span<const std::uint8_t> input);

// Input: an options byte (bit 0: CFG.BIN rather than menu.dat, bit 1: JSON, the rest: the
// model given, or none), then the bytes of that file on a card for `trailcam-cli show`.
std::string CliShowProperties(std::span<const std::uint8_t> input);
