#pragma once

#include <cstdint>
#include <span>

#include "cli/camera_models.h"
#include "cli/setting_row.h"

// Every setting of a menu.dat record, named and shown as the camera setup page shows it
// for `model`. `plain` is the unscrambled file, exactly model.menuSize bytes.
SettingRows MenuRows(const CameraModel& model, std::span<const std::uint8_t> plain, int language);
