/*
 * Fills the two rating tables, one by graphics family and model, one by chip name. Each call
 * assigns whole tables, so repeating it replaces the entries rather than adding to them.
 */
#include "game/flow/debug/AndroidDevices.h"

namespace lumenfold {

void AndroidDevices::Init() {
    constexpr VisualQualityLevel kLow = VisualQualityLevelLow;
    constexpr VisualQualityLevel kHigh = VisualQualityLevelHigh;
    // Models are text, not numbers. Where a model is repeated its ratings agree, so whichever
    // entry a search finds gives the same level.
    DevicesByGPU = {
        {"Adreno",
         {{"200", kLow},
          {"203", kHigh},
          {"205", kLow},
          {"220", kHigh},
          {"225", kHigh},
          {"305", kHigh},
          {"320", kHigh},
          {"330", kHigh}}},
        {"GeForce",
         {{"300", kLow},
          {"333", kLow},
          {"400", kLow},
          {"400", kLow},
          {"416", kHigh},
          {"520", kHigh},
          {"520", kHigh},
          {"520", kHigh},
          {"672", kHigh}}},
        {"PowerVR", {{"530", kLow}, {"535", kLow}, {"540", kLow}, {"544", kHigh}, {"545", kLow}}},
        {"VideoCore", {{"1", kLow}, {"2", kLow}, {"3", kLow}, {"4", kLow}}},
        {"Mali", {{"400", kLow}, {"604", kHigh}}},
    };
    // The Tegra names appear with and without the space, so either spelling can be matched
    // exactly.
    MiscDevices = {
        {"Tegra 2", kLow},  {"Tegra2", kLow},  {"Tegra 3", kHigh}, {"Tegra3", kHigh},
        {"Tegra 4", kHigh}, {"Tegra4", kHigh}, {"OMAP", kLow},     {"BCM", kLow},
    };
}

}  // namespace lumenfold
