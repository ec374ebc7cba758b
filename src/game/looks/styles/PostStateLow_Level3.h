#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// Olive and gold, with a racing wind and blue waves. The eighth level wears it.
class PostStateLow_Level3 final : public Look {
public:
    explicit PostStateLow_Level3(LookStage& stage);
};

}  // namespace lumenfold
