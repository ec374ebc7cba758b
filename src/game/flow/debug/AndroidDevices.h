#pragma once

#include <string_view>
#include <vector>

#include "game/SceneKinds.h"

namespace lumenfold {

/// The visual quality that known graphics processors and chips can bear. Both tables are empty
/// before `Init`. The game doesn't consult them: it runs at the low quality everywhere.
struct AndroidDevices {
    struct Rating {
        std::string_view name;
        VisualQualityLevel level;
    };

    struct Family {
        std::string_view Primary;
        /// By model number.
        std::vector<Rating> Secondary;
    };

    void Init();

    std::vector<Family> DevicesByGPU;
    std::vector<Rating> MiscDevices;
};

}  // namespace lumenfold
