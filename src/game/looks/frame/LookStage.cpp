/*
 * Turns the data of a phase into calls on the scene. `Dress` goes through the optional parts and
 * passes each one that is present to its helper; for an absent part it makes no call, so the
 * caller must have ended the previous look first. The palette is applied separately. `SetWindBox`
 * and `SetWindDirection` serve the set-up here and can also be called while a look runs, to move
 * the wind.
 */
#include "game/looks/frame/LookStage.h"

#include "game/Constants.h"
#include "game/play/InputVisuals.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

// The style has no switch of its own: a phase that carries one gets the grid switched on.
void SetUpGrid(Grid& grid, const GridStyle& style) {
    grid.SetColor(style.color);
    grid.Enable(true);
    grid.Deck().SetPointWidth(style.pointWidth);
    grid.Deck().SetSpringK(style.springK);
    grid.Deck().SetSpringDampen(style.springDampen);
}

void SetUpChargeField(ChargeField& field, const ChargeFieldStyle& style) {
    field.Enable(style.isOn);
    field.SetColor(style.color);
    field.Deck().SetRestoreScalar(style.restoreScalar);
    field.Deck().SetPointWidth(style.smallestWidth, style.largestWidth);
    if (style.activatedDistance) {
        field.Deck().SetActivatedDistance(*style.activatedDistance);
    }
}

void SetUpWind(const LookStage& stage, const WindStyle& style) {
    Wind& wind = stage.scene.wind;
    wind.Enable(style.isOn);
    wind.SetColor(style.color);
    // `Unchanged` matches neither branch, so the wind stays in the layer that it was last given.
    if (style.layer == WindLayer::Background) {
        wind.SetLayer(stage.scene.renderer.mBackgroundLayer);
    } else if (style.layer == WindLayer::Game) {
        wind.SetLayer(stage.scene.renderer.mGameLayer);
    }
    // Without a box the wind keeps the last one set, which may be a point that a look's animation
    // chose.
    if (style.box) {
        stage.SetWindBox(*style.box);
    }
    wind.Deck().SetPointWidth(style.pointWidth);
    stage.SetWindDirection(style.direction);
    wind.Deck().SetFrequency(style.frequency);
}

void SetUpAudioRing(Scene& scene, const AudioRingStyle& style) {
    scene.audioRing.SetScale(style.scale);
    scene.audioRing.SetMaxScale(style.maxScale);
    scene.audioRing.SetColor(style.color);
    scene.audioRing.SetLayer(scene.renderer.mGameLayer);
    scene.audioRing.Enable(true);
}

void SetUpEffects(ZelEffects& effects, const PhaseStyle& phase) {
    if (const GoodHitStyle* goodHit = phase.goodHit) {
        // The callback holds the pointer and not a copy of the style, and runs for hits long after
        // this function has returned. That is why a style must live as long as the program.
        effects.SetGoodExplosionCallback(
            [goodHit, &effects](Vec3 position, const host::Prop* target) {
                goodHit->Spawn(effects, position, target);
            });
    }
    // The layer is chosen before the loop so that the decorations are created in it.
    if (phase.selectsAccumLayer) {
        effects.SetEffectLayerToParticleAccumLayer();
    }
    for (const Decoration& decoration : phase.decorations) {
        // Set again for each decoration, before it is created, because each has its own depth: a
        // `z` of -50 puts it at (0, 0, -50).
        effects.SetEffectTransform({0.0, 0.0, decoration.z});
        effects.CreateInfiniteDurationEffect(decoration.path, nullptr, decoration.tint);
    }
}

void SetUpGlows(Scene& scene, const PhaseStyle& phase) {
    if (phase.glowRing) {
        scene.glowRing.Enable();
        scene.glowRing.SetColor(*phase.glowRing);
    }
    if (phase.scoreGlow) {
        scene.hudGlow.Enable();
        scene.hudGlow.SetColor(phase.scoreGlow->color);
        if (phase.scoreGlow->bumpScale) {
            scene.hudGlow.EnableBumpin(true, *phase.scoreGlow->bumpScale);
        }
    }
}

}  // namespace

void LookStage::SetPalette(const PhasePalette& palette) const {
    ColorManager& colors = scene.colorManager;
    colors.BGColor = palette.BGColor;
    colors.Color1 = palette.Color1;
    colors.Color2 = palette.Color2;
    colors.Color3 = palette.Color3;
    // Falling back on the present value writes the colour back to itself, so a palette without a
    // special colour leaves the earlier one in place.
    colors.SpecialColor = palette.SpecialColor.value_or(colors.SpecialColor);
    // Publishing comes last, once all the fields hold the new palette; otherwise a mixture of two
    // palettes would go out.
    colors.SetColor();
}

void LookStage::Dress(const PhaseStyle& phase) const {
    if (phase.grid) {
        SetUpGrid(scene.grid, *phase.grid);
    }
    if (phase.chargeField) {
        SetUpChargeField(scene.chargeField, *phase.chargeField);
    }
    if (phase.wind) {
        SetUpWind(*this, *phase.wind);
    }
    if (phase.audioRing) {
        SetUpAudioRing(scene, *phase.audioRing);
    }
    // Called for every phase, as the helper itself tests which effects the phase has. The same
    // goes for the glows below.
    SetUpEffects(scene.effects, phase);
    if (phase.fingers) {
        inputVisuals.SetFingerEffects(phase.fingers->path, false, phase.fingers->tint);
    }
    SetUpGlows(scene, phase);
}

void LookStage::SetWindBox(const WindBox& box) const {
    // With a half width of 400 and a half height of 300, `OverArea(-100)` reaches from (-400,
    // -300, -100) to (400, 300, -100). Depth is not scaled. The area is read at this moment, so a
    // box that follows it must be set again after the area changes.
    const Vec2 unit = box.followsArea
                          ? Vec2{constants.ValidDrawHalfWidth, constants.ValidDrawHalfHeight}
                          : Vec2{1.0, 1.0};
    const auto inWorld = [unit](Vec3 at) { return Vec3{at.x * unit.x, at.y * unit.y, at.z}; };
    scene.wind.Deck().SetDimensions(inWorld(box.corner), inWorld(box.oppositeCorner));
}

void LookStage::SetWindDirection(const WindDirection& direction) const {
    const Vec3 heading = direction.heading;
    scene.wind.Deck().SetDirection(heading.x, heading.y, heading.z, direction.speed,
                                   direction.spread);
}

}  // namespace lumenfold
