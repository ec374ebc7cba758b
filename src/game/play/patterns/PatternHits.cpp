/*
 * Finds out what the beam, the thrown charges and the player's inputs touch, and carries out the
 * consequences. The beam and input checks go over the note pool and pass each struck note to
 * ExplodeBit, which picks the outcome by type; slices are handled apart, by the rotation of thrown
 * charges. Outcomes spread to score, sound, grid, effects and the scheduler, which is told after
 * each good hit and spoiled by a scratch. The pools, charges and other parts are held by reference
 * and must outlive this object.
 */
#include "game/play/patterns/PatternHits.h"

#include <algorithm>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/Bursts.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/notes/NotePools.h"
#include "game/play/patterns/PatternScheduler.h"
#include "game/play/score/Score.h"
#include "game/scene/ColorManager.h"
#include "game/scene/Grid.h"
#include "game/scene/effects/ZelEffects.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

/// The angles of each pass's spin that are offered to a slice, so that no spin jumps over one.
constexpr int kSpinSamples = 10;
/// How deep a struck note presses the grid, as a share of the screen's width.
constexpr double kImpressionDepth = 0.04;

}  // namespace

PatternHits::PatternHits(const Dependencies& uses)
    : mConstants(uses.constants),
      mZel(uses.zel),
      mAudio(uses.audio),
      mEffects(uses.effects),
      mColors(uses.colors),
      mGrid(uses.grid),
      mPools(uses.pools),
      mScheduler(uses.scheduler),
      mCharges(uses.charges),
      mScore(uses.score) {}

void PatternHits::CheckCollisionWithBeam() {
    const auto& [first, second] = mCharges.Charges();
    // The ring and the beam must be set before the loop, as each intersection check is made
    // against them. The beam is given with its previous ends as well as its current ones.
    mZel.InitCircleForIntersectionChecks({}, mConstants.GameRingRadius);
    mZel.InitBeamForIntersectionChecks(first.Pos(), second.Pos(), first.PrevPos(),
                                       second.PrevPos());

    for (Bit& bit : mPools.Bits()) {
        // Invulnerability is asked anew for each note, because striking a scratch earlier in this
        // same loop calls for it.
        if (!bit.CanBeDestroyed() || (bit.Type() == BitTypeBad && mCharges.IsInvulnerable())) {
            continue;
        }
        if (mZel.BeamBitIntersectionCheck(bit.GetCurrentPos().xy(), bit.HalfWidth())) {
            TouchWithBeam(bit);
        }
    }
    for (const Charge& charge : mCharges.Charges()) {
        if (charge.IsThrown()) {
            CheckSliceCollision(charge);
        }
    }
}

void PatternHits::TouchWithBeam(Bit& bit) {
    // While some of the hold ratio is left, the touch neither strikes the note nor flashes the
    // beam.
    if (bit.GetHoldRatio(1) > 0.0) {
        return;
    }
    // Read before the explosion, which changes the state of the note.
    const bool isScratch = bit.Type() == BitTypeBad;
    ExplodeBit(bit);
    if (isScratch) {
        mCharges.MakeInvulnerable();
    } else {
        mCharges.FlashBeam();
    }
}

void PatternHits::CheckSliceCollision(const Charge& charge) {
    for (Slice& slice : mPools.Slices()) {
        if (!slice.IsWaiting()) {
            continue;
        }
        // Starts at 1, since share 0 is the previous rotation. A window is 0.09π wide, about 0.28
        // radians, so ten samples cannot step over one unless the charge turns more than about 2.8
        // radians in a pass.
        for (int sample = 1; sample <= kSpinSamples; ++sample) {
            const double share = static_cast<double>(sample) / kSpinSamples;
            const double angle = Math::lerp(charge.PrevRotation(), charge.Rotation(), share);
            // Slices expect angles from 0 up, so -0.2 becomes about 6.08. One turn is added at
            // most, so the rotation has to stay above -2π.
            slice.CheckForActivation(angle < 0.0 ? angle + Math::twoPi : angle);
        }
        // Cut slices were skipped above, so each cut scores and sounds once, however many samples
        // fell inside.
        if (slice.IsCut()) {
            const bool inChorus = mConstants.LevelState == LevelStateBonus;
            mAudio.PlaySound(inChorus ? "Zelkan/SFX/SliceChorus" : "Zelkan/SFX/Slice");
            mScore.GoodHit(1);
            mScheduler.CheckForQueueAdvancement();
        }
    }
}

void PatternHits::CheckCollisionWithInputs(GameInputs inputs) {
    for (Bit& bit : mPools.Bits()) {
        if (!bit.CanBeDestroyed()) {
            continue;
        }
        const auto isInside = [&](const GameInput& input) {
            // The reach is the note's full width, where the beam check uses half of it. Both sides
            // are squared, which spares a root.
            return input.IsTouched() &&
                   Math::distance2DSquared(input.Position(), bit.GetCurrentPos().xy()) <
                       bit.Width() * bit.Width();
        };
        // The number must match exactly: a note that needs two inputs is not struck while three
        // are inside it.
        if (std::ranges::count_if(inputs, isInside) == bit.PointCount()) {
            ExplodeBit(bit);
        }
    }
}

void PatternHits::ExplodeBit(Bit& bit) {
    // Copied before the note is disabled or frozen, so the effects appear where it was struck.
    const Vec2 position = bit.GetCurrentPos().xy();
    if (bit.Type() == BitTypeBad) {
        ExplodeScratch(bit, position);
    } else if (bit.Type() == BitTypeGood || bit.Type() == BitTypeHold) {
        ExplodeGood(bit, position);
    } else if (bit.Type() == BitTypePoint) {
        ExplodePoint(bit, position);
    }
}

void PatternHits::ExplodeScratch(Bit& bit, Vec2 position) {
    mColors.Interrupt();
    mScore.ClearMultiplier();
    mScore.BadHit();
    mAudio.PlaySound("Zelkan/SFX/ScratchHit");
    // A scratch is removed at once, whereas good and point notes are frozen and stay until
    // cleared. The notes frozen so far go with it, a few lines below.
    bit.Disable();
    mScheduler.Spoil();
    mPools.ClearFrozenBits();
    SpawnBurst(mEffects, Bursts::kScratchHit, {position, 0.0},
               mConstants.BadEffectColor.withAlpha(1.0));
}

void PatternHits::ExplodeGood(Bit& bit, Vec2 position) {
    mScore.GoodHit(1);
    if (mConstants.LevelState == LevelStateBonus) {
        // The chorus is tested before the menu, so the menu is silent only outside a chorus.
        mAudio.PlaySound("Zelkan/SFX/NoteHitChorus");
    } else if (mConstants.GameState != GameStateMenu) {
        mAudio.PlaySound("Zelkan/SFX/NoteHit");
    }
    bit.Freeze();
    mScheduler.CheckForQueueAdvancement();
    mGrid.AddImpression(position, kImpressionDepth * mConstants.NativeScreenWidth);
    // The effect is given an address inside the score, so the score must live as long as any
    // effect that still uses it.
    mEffects.NewGoodExplosionFunction({position, 0.0}, &mScore.GetBitHitTargetProp());
}

void PatternHits::ExplodePoint(Bit& bit, Vec2 position) {
    // Scores by the inputs needed: a note for three counts as three hits.
    mScore.GoodHit(bit.PointCount());
    mAudio.PlaySound("Zelkan/SFX/CirclePop");
    bit.FreezePoint();
    mScheduler.CheckForQueueAdvancement();
    SpawnBurst(mEffects, Bursts::kPointHit, {position, 0.0}, mConstants.Color1.withAlpha(1.0));
}

}  // namespace lumenfold
