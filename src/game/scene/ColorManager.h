#pragma once

#include <functional>

#include "base/Color.h"

namespace lumenfold {

struct Constants;

/// The colours of a look. See `Constants` for what each one paints.
struct Palette {
    Color BGColor{0.0, 0.0, 0.0};
    Color Color1{1.0, 0.0, 0.0};
    Color Color2{0.0, 1.0, 0.0};
    Color Color3{0.0, 0.0, 1.0};
    Color SpecialColor{0.95, 0.95, 0.95};
    /// The only one whose alpha counts.
    Color BadEffectColor{1.0, 0.0, 0.0, 1.0};
};

/// Holds the palette, which the looks write and `SetColor` publishes, and swings the pen width with
/// the heartbeat.
class ColorManager : public Palette {
public:
    /// Takes the rate at which the game's clock runs on once the music has ended.
    using ClockRateSetter = std::function<void(double rate)>;

    ColorManager(Constants& constants, ClockRateSetter setAdvanceGameScalar)
        : mConstants(constants), mSetAdvanceGameScalar(std::move(setAdvanceGameScalar)) {}

    /// Publishes nothing.
    void Init();
    /// Sets `BasePenWidth` for this pass.
    void Update();
    /// Copies the palette into `Constants`.
    void SetColor();

    /// Makes the lines flinch for a moment after a scratch. It does not prolong a running one.
    void Interrupt();
    bool IsInterrupted() const { return mInterruptFlashCount > 0; }

    /// Thin lines that swing slowly.
    void SetLineModeIntro();
    /// Lines that pump with every beat.
    void SetLineModeInGame();
    /// As `ratio` goes from 0 to 1, the lines narrow and their pulse slows to a tenth.
    void SetLineModeComplete(double ratio);

private:
    /// At the heartbeats 0 and 1.
    struct StrokeWidths {
        double mStrokeWidthLow;
        double mStrokeWidthHigh;
    };

    static constexpr StrokeWidths kIntroWidths{3.0, 7.0};
    static constexpr StrokeWidths kInGameWidths{4.0, 25.0};
    /// Those between which the ending moves.
    static constexpr StrokeWidths kFirstCompleteWidths{2.0, 25.0};
    static constexpr StrokeWidths kLastCompleteWidths{1.0, 1.01};
    /// The seconds of one step of an interrupt.
    static constexpr double mInterruptDuration = 0.1;

    Constants& mConstants;
    ClockRateSetter mSetAdvanceGameScalar;
    StrokeWidths mWidths = kIntroWidths;
    double mInterruptTimer = 0.0;
    /// The steps still to run.
    int mInterruptFlashCount = 0;
};

}  // namespace lumenfold
