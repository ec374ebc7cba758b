#pragma once

#include "game/play/GameInput.h"

namespace lumenfold {

class AudioManager;
class Bit;
class Charge;
class ChargeManager;
class ColorManager;
struct Constants;
class Grid;
class NotePools;
class PatternScheduler;
class Score;
class ZelEffects;
namespace native {
class CVZel;
}

/// Finds what the player has struck on this pass, and answers each hit with score, sound and light.
class PatternHits {
public:
    struct Dependencies {
        const Constants& constants;
        native::CVZel& zel;
        AudioManager& audio;
        ZelEffects& effects;
        ColorManager& colors;
        Grid& grid;
        NotePools& pools;
        PatternScheduler& scheduler;
        ChargeManager& charges;
        Score& score;
    };

    explicit PatternHits(const Dependencies& uses);

    /// The beam's sweep against the notes, then the spinning charges against the slices.
    void CheckCollisionWithBeam();
    /// A point note bursts when exactly as many inputs as it needs lie inside it.
    void CheckCollisionWithInputs(GameInputs inputs);

private:
    void TouchWithBeam(Bit& bit);
    void CheckSliceCollision(const Charge& charge);

    void ExplodeBit(Bit& bit);
    void ExplodeScratch(Bit& bit, Vec2 position);
    void ExplodeGood(Bit& bit, Vec2 position);
    void ExplodePoint(Bit& bit, Vec2 position);

    const Constants& mConstants;
    native::CVZel& mZel;
    AudioManager& mAudio;
    ZelEffects& mEffects;
    ColorManager& mColors;
    Grid& mGrid;
    NotePools& mPools;
    PatternScheduler& mScheduler;
    ChargeManager& mCharges;
    Score& mScore;
};

}  // namespace lumenfold
