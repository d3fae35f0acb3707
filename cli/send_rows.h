#pragma once

#include <cstdint>
#include <span>

#include "cli/camera_models.h"
#include "cli/setting_row.h"

// Every setting of a CFG.BIN record, named and shown as the wireless parameter, send
// settings and GPS mailbox pages show it for `model`. `plain` is the unscrambled file,
// exactly model.sendSize bytes. Values are those the file holds, before the read rules
// of the pages adjust them.
SettingRows SendRows(const CameraModel& model, std::span<const std::uint8_t> plain, int language);
