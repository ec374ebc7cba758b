/*
 * Plays a script line by line as a scheduler task. For each line the portraits and text are put
 * into the layer, the text is typed out over the following frames, and everything is taken out
 * again before the next line. The line's steps share `mTalker`, `mListener` and the `advance`
 * request, which `clearLine` resets. The code relies on a successful `Cast::load` for every
 * lookup, so nothing is shown when that fails.
 */
#include "library/extras/dialogue/Sequence.h"

#include <algorithm>

#include "library/assets/Graphics.h"

namespace lumenfold::CVCommon {
namespace {

using Side = SequenceData::Side;

/// The gap between a portrait and its text, as a share of the portrait's height.
constexpr double kTextPadding = 1.0 / 8.0;
/// A time of a whole number of frames ends with that frame, however their sum is rounded.
constexpr double kTimeTolerance = 1e-9;

/// The direction in x from a side toward the middle.
constexpr double inwardFrom(Side side) {
    return side == Side::left ? 1.0 : -1.0;
}

}  // namespace

host::Task Sequence::play() {
    const Result<> loaded = mCast.load(sequenceData);
    if (loaded) {
        for (const SequenceData::Line& line : sequenceData.lines) {
            showLine(line);
            co_await deliver(line);
            clearLine();
        }
    } else {
        mUses.log.Trace(TT_Error, "Cannot play the dialogue: " + loaded.reason());
    }
    // Reached after a failed load too, which may have left some sheets held. The sequence also
    // counts as done in that case.
    mCast.release();
    mIsDone = true;
}

host::Task Sequence::deliver(const SequenceData::Line& line) {
    const double startTime = mUses.scheduler.elapsedTime();
    // A line without text has nothing to type and simply waits out its delivery time.
    const double length = line.text ? mTextBox.characterCount() : 0;
    double typed = 0.0;
    while (true) {
        co_await mUses.scheduler.nextFrame();
        const double elapsed = mUses.scheduler.elapsedTime() - startTime + kTimeTolerance;
        // The old `typed` is the lower bound, so text that was completed early does not shrink
        // back to what the clock allows.
        typed = std::clamp(elapsed * kCharactersPerSecond, typed, length);
        if (elapsed >= line.deliveryTime) {
            if (advance || line.autoAdvance) {
                co_return;
            }
        } else if (advance) {
            // Before the delivery time is over, a request first completes the text; only one that
            // finds it complete ends the line.
            if (typed >= length) {
                co_return;
            }
            typed = length;
            // Uses up the request, which would otherwise end the line on the next frame.
            advance = false;
        }
        mTextBox.setReveal(static_cast<int>(typed));
    }
}

void Sequence::showLine(const SequenceData::Line& line) {
    // Must precede `showText`, which measures from the talker's location. `Cast::check` made sure
    // that a line with text has a talker.
    mTalker = showPortrait(line.talker);
    mListener = showPortrait(line.listener);
    if (line.text) {
        showText(line);
    }
}

Portrait* Sequence::showPortrait(const SequenceData::Role& role) {
    if (!role.name) {
        return nullptr;
    }
    Portrait& portrait = mCast.portraitOf(*role.name);
    showFrame(portrait, portrait.spriteSheet.get(), role.expression);
    staging.layer.insertProp(portrait);

    const double scale = scaleOf(portrait, role);
    const Vec2 corner = staging.viewport.scale * -0.5;
    // Worked out for the left side and mirrored for the right, as x = 0 is the middle. A view 10
    // wide with a border of 1 and a half width of 2 gives -5 + 1 + 2 = -2, or 2 on the right.
    const double fromLeft = corner.x + staging.borderSize + halfWidthOf(portrait, role);
    portrait.setScale(scale, scale);
    portrait.setLocation(fromLeft * inwardFrom(role.align),
                         corner.y + staging.borderSize + staging.pictureSize / 2.0);
    return &portrait;
}

void Sequence::showText(const SequenceData::Line& line) {
    const Vec3 center = mTalker->location();
    const double inward = inwardFrom(line.talker.align);
    const double gap = halfWidthOf(*mTalker, line.talker) + staging.pictureSize * kTextPadding;
    const double nearEdge = center.x + inward * gap;

    using enum host::TextBox::Alignment;
    mTextBox.setFont(mTalker->dialogFont);
    mTextBox.setTextSize(mTalker->dialogFont->size());
    // Set before the colour, whose range needs the character count of the new text.
    mTextBox.setText(*line.text);
    mTextBox.setYUp(true);
    mTextBox.setRect({nearEdge, center.y - staging.textHeight / 2.0,
                      nearEdge + inward * staging.textWidth, center.y + staging.textHeight / 2.0});
    mTextBox.setAlignment(line.talker.align == Side::left ? Left : Right);
    if (line.color) {
        mTextBox.setColorRange(0, mTextBox.characterCount(), *line.color);
    }
    // Hides the text before it enters the layer, so that it does not show in full ahead of the
    // typing.
    mTextBox.setReveal(0);
    staging.layer.insertProp(mTextBox);
}

void Sequence::clearLine() {
    mTextBox.removeFromLayer();
    for (Portrait* portrait : {mTalker, mListener}) {
        if (portrait) {
            portrait->removeFromLayer();
        }
    }
    mTalker = mListener = nullptr;
    // Keeps a request that ended this line from acting on the next one.
    advance = false;
}

double Sequence::scaleOf(const Portrait& portrait, const SequenceData::Role& role) const {
    // Brings every expression to the same height: with a picture size of 2, a frame 400 high gets
    // 0.005. The frame must exist, as `Cast::check` ensures.
    return staging.pictureSize / portrait.spriteSheet->findRect(role.expression)->height;
}

double Sequence::halfWidthOf(const Portrait& portrait, const SequenceData::Role& role) const {
    return portrait.spriteSheet->findRect(role.expression)->width * scaleOf(portrait, role) / 2.0;
}

}  // namespace lumenfold::CVCommon
