/*
 * Maps a model code to its camera line with tests in a fixed order, so the first test that matches
 * decides.
 */
#include "pages/camera/camera_line.h"

#include "core/model_codes.h"

CameraLine CameraLineOf(std::uint16_t modelCode)
{
    if (modelCode == model::kNanoB) return CameraLine::NanoB;
    if (model::IsLedBrightnessModel(modelCode)) return CameraLine::LedBrightness;
    if (model::IsTc580Line(modelCode)) return CameraLine::Tc580;
    if (model::IsTc590Or570Line(modelCode)) return CameraLine::Tc590Or570;
    return CameraLine::Other;
}
