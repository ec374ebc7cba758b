/*
 * Runs a message as a countdown. `SetText` enables the line and places its letters, `SetBehavior`
 * starts the clock, and each `Update` takes the step off the time left and derives the opacity and
 * the depth from it. When the time is up the line disables itself, which makes it free for another
 * message.
 */
#include "game/scene/TextLine.h"

#include "game/scene/ZelFont.h"

namespace lumenfold {
namespace {

/// The messages of play are shorter, so none of them allocates.
constexpr std::size_t kReservedLetters = 32;

}  // namespace

void TextLine::Init(const ZelFont& font, host::Layer& layer) {
    mEnabled = false;
    mLetterProps.Init(font, layer);
    mLetterProps.SetTypeName("TextLineLetterProp");
    mLetterProps.Reserve(kReservedLetters);
}

void TextLine::SetZAttributes(double zStart, double zEnd, double duration) {
    mZPosStart = zStart;
    mZPosEnd = zEnd;
    mZEnterDuration = duration;
}

void TextLine::SetText(std::string_view text, double x, double y, double letterWidth,
                       double letterScale) {
    mEnabled = true;
    mLetterProps.SetSize(letterScale * ZelFont::kGlyphSize, letterWidth);
    // Reads the start depth, so `SetZAttributes` has to come before `SetText`.
    mLetterProps.SetPosition({x, y, mZPosStart});
    mLetterProps.SetText(text);
}

void TextLine::SetBehavior(double lifetime, Color color, double fadeIn, double fadeOut) {
    mLifetime = lifetime;
    mMaxLife = lifetime;
    mColor = color;
    mFadeInDuration = fadeIn;
    mFadeOutDuration = fadeOut;
    // Sets the opacity for the time before the first `Update`; without it a line that fades in
    // would flash up at full strength.
    mLetterProps.SetColor(color.withAlpha(fadeIn > 0.0 ? 0.0 : 1.0));
}

void TextLine::Update(double frameStep) {
    mLifetime -= frameStep;
    if (mLifetime <= 0.0) {
        Disable();
        return;
    }
    mLetterProps.SetColor(mColor.withAlpha(Alpha()));

    Vec3 position = mLetterProps.Position() + Vec3(mVelocity * frameStep, 0.0);
    // Without a duration there would be no progress, and the line would jump to `mZPosEnd` instead
    // of staying at its start depth.
    if (mZEnterDuration > 0.0) {
        const auto progress = OpeningProgress(mZEnterDuration);
        position.z = progress ? mZPosStart + (mZPosEnd - mZPosStart) * *progress : mZPosEnd;
    }
    mLetterProps.SetPosition(position);
}

void TextLine::Disable() {
    mEnabled = false;
    mLetterProps.Clear();
}

// With a life of 5 and a duration of 2, the opening ends when 3 seconds are left; at 4.5 left the
// result is 1 - 1.5 / 2 = 0.25. With a duration of 0 the life left never exceeds `lifeAtEnd`, so
// nothing is divided by zero.
std::optional<double> TextLine::OpeningProgress(double duration) const {
    const double lifeAtEnd = mMaxLife - duration;
    if (mLifetime > lifeAtEnd) {
        return 1.0 - (mLifetime - lifeAtEnd) / duration;
    }
    return std::nullopt;
}

// The fade-in wins where the two fades overlap. With a fade-out of 2 seconds and 0.5 left the
// result is 0.25. `Update` asks only while life is left, so a fade-out of 0 never reaches the
// division.
double TextLine::Alpha() const {
    if (const auto fadingIn = OpeningProgress(mFadeInDuration)) {
        return *fadingIn;
    }
    return mLifetime < mFadeOutDuration ? mLifetime / mFadeOutDuration : 1.0;
}

}  // namespace lumenfold
