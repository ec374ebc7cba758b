#pragma once

#include <array>
#include <cstddef>

#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The three stars of the level review, of which each award of health lights one.
class ReviewStars {
public:
    ReviewStars(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    void Init();
    /// Sizes and places them.
    void PositionStars();
    /// Shows them all unlit.
    void ShowStarsBad();
    /// Lights the leftmost that is not lit, if there is one.
    void ActivateStar();
    void HideStars();

private:
    const Constants& mConstants;
    Stage& mStage;
    std::array<native::ShapeProp, 3> mStarProps;
    std::size_t mStarsActivated = 0;
};

}  // namespace lumenfold
