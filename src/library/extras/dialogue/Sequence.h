#pragma once

#include "base/Log.h"
#include "host/core/Scheduler.h"
#include "host/render/Layer.h"
#include "host/render/TextBox.h"
#include "library/extras/dialogue/Cast.h"

namespace lumenfold::CVCommon {

/// One conversation as it plays. Its owner sets `advance` on the player's input and watches
/// `isDone`. A script that names something missing is done at once, after an error line.
class Sequence {
public:
    struct Dependencies {
        const Log& log;
        host::Scheduler& scheduler;
        Graphics& graphics;
    };

    /// Sizes are in the units of the viewport. It and the layer must outlive the conversation.
    struct Staging {
        /// The height of a portrait.
        double pictureSize;
        /// The margin to the viewport's edges.
        double borderSize;
        double textHeight;
        double textWidth;
        const host::Viewport& viewport;
        host::Layer& layer;
    };

    /// Somewhat faster than most people read, so that nobody waits for the text.
    static constexpr double kCharactersPerSecond = 30.0;

    Sequence(const Dependencies& uses, SequenceData data, const Staging& staging)
        : sequenceData(std::move(data)), staging(staging), mUses(uses), mCast(uses.graphics) {}

    /// True when the last line is over and the sprite sheets are released.
    bool isDone() const { return mIsDone; }
    const std::map<std::string, Portrait>& characters() const { return mCast.portraits(); }
    /// Those of the current line; null when nobody has the role.
    const Portrait* talker() const { return mTalker; }
    const Portrait* listener() const { return mListener; }

    /// Asks to complete the text that is still typing, or else to move on. It is cleared when it
    /// has been acted on, and at the end of every line.
    bool advance = false;

    const SequenceData sequenceData;
    const Staging staging;

private:
    friend class TalkingHeads;

    void start() { thread = mUses.scheduler.start(play()); }
    host::Task play();
    host::Task deliver(const SequenceData::Line& line);

    void showLine(const SequenceData::Line& line);
    Portrait* showPortrait(const SequenceData::Role& role);
    void showText(const SequenceData::Line& line);
    void clearLine();
    // Of a character with the role's expression, as it is shown.
    double scaleOf(const Portrait& portrait, const SequenceData::Role& role) const;
    double halfWidthOf(const Portrait& portrait, const SequenceData::Role& role) const;

    Dependencies mUses;
    Cast mCast;
    Portrait* mTalker = nullptr;
    Portrait* mListener = nullptr;
    host::TextBox mTextBox;
    bool mIsDone = false;
    host::TaskHandle thread;
};

}  // namespace lumenfold::CVCommon
