/*
 * Draws a label whose outline swells with the heartbeat and whose connector grows from a source
 * towards it. Enable and SetConnector store the state, Update sets the current margin, and Draw
 * derives the geometry from these on each call.
 */
#include "game/screens/hud/TutorialBox.h"

#include "base/Math.h"
#include "game/scene/TextManager.h"
#include "host/render/Canvas.h"

namespace lumenfold {

void TutorialBox::Enable(std::string_view text, const Layout& layout, const Color& color) {
    mUsed = true;
    mText = text;
    mLayout = layout;
    // Only the address is kept, so the colour has to outlive its use here.
    mColor = &color;
    mTextBufferDraw = layout.margin;
    mDrawRatio = 0.0;
}

void TutorialBox::Disable() {
    mUsed = false;
    mText.clear();
}

void TutorialBox::SetConnector(double drawRatio, Vec2 source) {
    mDrawRatio = drawRatio;
    mSource = source;
}

void TutorialBox::ShowTutorialText(double duration, TextManager& text) const {
    text.SetTextAttributes(mLayout.letterSize, *mColor);
    text.SetFadeAttributes(0.0, 0.0);
    text.SetZoomAttributes(0.0, 0.0, 0.0);
    text.AddLine(mText, mLayout.textPosition.x, mLayout.textPosition.y, duration);
}

void TutorialBox::Update(double heartbeat) {
    mTextBufferDraw = mLayout.margin + heartbeat * mLayout.swell;
}

void TutorialBox::Draw(host::Canvas& canvas) const {
    canvas.drawLine(mSource, Math::lerp(mSource, AttachPoint(), mDrawRatio));
    if (mDrawRatio >= 1.0) {
        canvas.drawRect(Outline());
    }
}

// Letters count as squares. Five letters of size 10 at (100, 50) with a margin of 4 give x from 96
// to 154 and y from 36 to 54.
Rect TutorialBox::Outline() const {
    const Vec2 text = mLayout.textPosition;
    const double width = mLayout.letterSize * static_cast<double>(mText.size());
    const double margin = mTextBufferDraw;
    return {text.x - margin, text.y - mLayout.letterSize - margin, text.x + width + margin,
            text.y + margin};
}

Vec2 TutorialBox::AttachPoint() const {
    const Rect outline = Outline();
    const Vec2 center = outline.center();
    // The side is judged from the middle of the text as it would stand in the outline's corner.
    const Vec2 toBox = center + Vec2{-mTextBufferDraw, mTextBufferDraw} - mSource;

    // A box mostly to the right of the source is met at its left edge, one mostly above it at its
    // lower edge. Equal distances go to the upper or lower edge.
    if (std::abs(toBox.x) > std::abs(toBox.y)) {
        return {toBox.x > 0.0 ? outline.x0 : outline.x1, center.y};
    }
    return {center.x, toBox.y < 0.0 ? outline.y1 : outline.y0};
}

}  // namespace lumenfold
