#pragma once

#include "game/looks/frame/LookStage.h"

namespace lumenfold {

/// The parts of a level's music: the verses, the pre-chorus and the chorus.
enum class LookPhase { Start, Build, Bonus };

/// A look as data. It, and all that it points to, must live as long as the program.
struct LookStyle {
    /// Heads the look's lines in the log.
    std::string_view name;
    /// The looks of the screens have no build and no bonus.
    const PhaseStyle* start = nullptr;
    const PhaseStyle* build = nullptr;
    const PhaseStyle* bonus = nullptr;
    /// Set by the start, and kept by the other phases and by the screens.
    std::optional<Color> multiplierColor;
    /// Set by every phase. The screens keep that of the last level.
    std::optional<Color> badEffectColor = Color{1.0, 0.0, 0.0, 1.0};
    bool installsUpdate = true;
};

/// The look of a screen or a level. Its style says what each phase switches on; a subclass adds
/// the look's shapes and its animation.
class Look {
public:
    Look(LookStage& stage, const LookStyle& style) : mStage(stage), mStyle(style) {}
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    virtual ~Look() = default;

    /// Ends whatever look is showing and sets the phase up. A phase that this look lacks changes
    /// nothing.
    void Enter(LookPhase phase);

protected:
    /// Clears what must not carry over from the phase before; all else does, for the whole run.
    virtual void Reset() {}
    /// The last step of a set-up, for the shapes. They last until the next set-up of any look.
    virtual void Start() {}
    virtual void Build() {}
    virtual void Bonus() {}
    /// Once a pass while the phase lasts, also during a pause, after `totalTime` has advanced.
    virtual void UpdateStart() {}
    virtual void UpdateBuild() {}
    virtual void UpdateBonus() {}

    double Heartbeat() const;
    /// The heartbeat cubed: near 0 for most of a beat, with a sharp peak.
    double Pulse() const;
    double Intensity() const;
    double RingRadius() const;
    /// One pass of easing toward the music's level.
    double SmoothAudio(double smoothed) const;
    /// A whole number between the two, which need not be whole.
    double RandomWhole(double lowest, double highest);

    native::WindDeck& WindDeck() const;
    /// Releases the wind from a point of a circle behind and outside the ring.
    void PutWindOnCircle(double radians) const;
    void PutWindAnywhereOnCircle();

    LookStage& mStage;
    /// The seconds for which this look has been showing.
    double totalTime = 0.0;

private:
    struct PhaseSteps;

    static const PhaseSteps& StepsOf(LookPhase phase);

    const LookStyle& mStyle;
};

}  // namespace lumenfold
