#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/scene/TextLine.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// A fixed pool of timed lines of block letters on the UI layer. It works like a pen: a line takes
/// the attributes that stand when it is added, and they stay until they are set again.
class TextManager {
public:
    static constexpr std::size_t mNumTextLines = 25;

    TextManager(const Constants& constants, Stage& stage, const ZelFont& font)
        : mConstants(constants), mStage(stage), mFont(font) {}

    void Init();
    /// Ages the lines by the frame step. While nobody calls it they stand still.
    void Update();

    /// The step from letter to letter, the scale of a letter (`size / ZelFont::kGlyphSize` fills
    /// the step) and the colour, whose alpha is not used.
    void SetTextAttributes(double size, double scale, Color color);
    /// For letters that fill their step.
    void SetTextAttributes(double size, Color color);
    /// In world units a second.
    void SetVelocity(Vec2 velocity) { mPen.mVelocity = velocity; }
    /// In seconds at the start and at the end of a line's life.
    void SetFadeAttributes(double fadeIn, double fadeOut);
    /// A line moves from one depth to the other. Without a duration it stays at the first.
    void SetZoomAttributes(double zStart, double zEnd, double duration);

    /// Shows a text for `lifetime` seconds, with the lower left corner of its first letter at
    /// (x, y). It is dropped when no line is free.
    void AddLine(std::string_view text, double x, double y, double lifetime);
    /// Removes every line, and resets every attribute but the colour.
    void ClearAll();

    /// The whole pool, the free lines too.
    std::span<const TextLine> Lines() const { return mTextLines; }

private:
    struct Pen {
        double mTextSize = 1.0;
        double mTextScale = 1.0;
        Color mTextColor = kWhite;
        double mFadeInDuration = 0.0;
        double mFadeOutDuration = 0.0;
        double mZStart = 0.0;
        double mZEnd = 0.0;
        double mZEnterDuration = 0.0;
        Vec2 mVelocity{};
    };

    const Constants& mConstants;
    Stage& mStage;
    const ZelFont& mFont;
    std::array<TextLine, mNumTextLines> mTextLines;
    Pen mPen;
};

}  // namespace lumenfold
