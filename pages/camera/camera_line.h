#pragma once

#include <cstdint>

// The groups of models whose camera setup page differs: lists, labels and states.
enum class CameraLine {
    Other,          // family-0 cameras and unnamed catalogue slots
    NanoB,          // NANO-B
    LedBrightness,  // NANO-A, NANO-A-WIFI, TC-460, TC-460-4G
    Tc580,          // TC-580, TC-580-4G, TC-580-5G
    Tc590Or570,     // TC-590-4G, TC-590-5G, TC-570-4G, TC-570-WIFI
};

CameraLine CameraLineOf(std::uint16_t modelCode);

// The newer family-2 cameras, TC-580 through TC-570-WIFI.
constexpr bool IsTc580Onwards(CameraLine line) { return line == CameraLine::Tc580 || line == CameraLine::Tc590Or570; }

// Video Length lists Auto, then 1 to 60 seconds on the TC-580 models and 2 to 60 on the
// others, so the last position and the position of 10 seconds differ.
constexpr int LongestVideoLength(CameraLine line) { return line == CameraLine::Tc580 ? 60 : 59; }
constexpr int TenSecondVideoLength(CameraLine line) { return line == CameraLine::Tc580 ? 10 : 9; }

// Time Lapse lists Off, On on NANO-B and On, Off on the others.
constexpr int TimeLapseOnPosition(CameraLine line) { return line == CameraLine::NanoB ? 1 : 0; }

// NANO-B keeps the camera language as the list position (its default 0 is its first
// entry, English); the others keep the position plus one.
constexpr int LanguageStoredOffset(CameraLine line) { return line == CameraLine::NanoB ? 0 : 1; }
