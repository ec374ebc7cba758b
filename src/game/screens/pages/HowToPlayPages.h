#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "game/screens/common/Lettering.h"

/// What the how-to-play screen shows. Places are in letters of its text, from the centre.
namespace lumenfold::HowToPlayPages {

enum class Picture { Controls, Beam, Note, Scratch, Perfect, Multiplier, Swipe, Slices };
inline constexpr std::size_t kPictureCount = 8;

struct Slideshow {
    /// Of the atlas; one for a still picture.
    std::span<const std::string_view> frames;
    double interval = 0.0;
};

struct Line {
    std::string_view text;
    PaletteSlot color;
    Vec2 place;
};

struct Illustration {
    enum class Side { Left, Right };

    Picture picture;
    /// Which of the picture's upper corners lies at `corner`.
    Side side;
    Vec2 corner;
    /// World units on top of that.
    Vec2 nudge{};
    /// The picture stands where the foot of this other one would, if it hung from the corner.
    std::optional<Picture> footOf{};
};

/// What appears at one moment.
struct Step {
    /// The seconds since the step before.
    double wait = 0.0;
    /// Up to the first empty one.
    std::array<Line, 4> lines{};
    std::optional<Illustration> illustration{};
};

using Page = std::span<const Step>;
inline constexpr int kPageCount = 5;

Slideshow SlideshowOf(Picture picture);
/// `number` counts from 1.
Page PageOf(int number);

}  // namespace lumenfold::HowToPlayPages
