// What the renderer loads behind the splash screen, so that play never waits for a file.

#include <array>
#include <string>
#include <string_view>

#include "game/scene/Renderer.h"
#include "game/scene/effects/ParticleSystem.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

// The element type and the length are deduced, so a texture is added by adding its line. `Preload`
// hands each path to the loader as it stands, with no folder put in front, so it has to be written
// in full.
constexpr std::array kTextures{
    "White",
    "Effects/Textures/Black",
    "Effects/Textures/Light/CircleFlare",
    "Effects/Textures/Light/CrossFlare",
    "HarrowbyScreen",
    "SplashScreen",
    "Images/BlockFont",
    "Effects/Textures/ScoreGlow",
    "Effects/Textures/SquareGlow",
};

// Joined to each name with nothing in between, so the closing slash is needed:
// "Ring/RingBuild.particles" becomes "Effects/Particles/Ring/RingBuild.particles".
constexpr std::string_view kParticleFolder = "Effects/Particles/";

/// The loader adds the suffix to a name that has none.
constexpr std::array kParticleDescriptions{
    "Backgrounds/HealthGlowSpecial.particles",
    "Backgrounds/RingGlow.particles",
    "Backgrounds/Magicalness.particles",
    "Backgrounds/ScoreGlowSpecial.particles",
    "Backgrounds/SwirlyStars.particles",
    "Backgrounds/SwirlyStarsB.particles",
    "Bursts/BlipFlare.particles",
    "Bursts/BlipFlareAlphaBlend.particles",
    "Bursts/HealthBits.particles",
    "Bursts/HealthRing.particles",
    "Bursts/HealthTracers.particles",
    "Bursts/MultiplierFlare.particles",
    "Bursts/MultiplierSparks.particles",
    "Bursts/ScratchDeath.particles",
    "Bursts/ScratchDeathHorizontalFlare.particles",
    "Bursts/ScratchHit.particles",
    "Bursts/ScratchHitFlare.particles",
    "Bursts/ScratchHitRing.particles",
    "Bursts/ScratchShards.particles",
    "Bursts/SmallFlare.particles",
    "Bursts/SmallFlare_Blue.particles",
    "Tether/ChargeCreation.particles",
    "Tether/ChargeEmbers.particles",
    "Tether/ChargeFlash.particles",
    "Tether/CreationBuild.particles",
    "Tether/CreationComplete.particles",
    "Tether/CreationEmbers.particles",
    "Tether/CreationFlash.particles",
    "Tether/CreationGlow.particles",
    "Tether/CreationSparkles.particles",
    "Explosions/AccumTracers/RingRippleC.particles",
    "Explosions/AccumTracers/SeekingStars.particles",
    "Explosions/AccumTracers/Tris.particles",
    "Explosions/BubbleChamber/RingRippleC.particles",
    "Explosions/BubbleChamber/SimpleTracers.particles",
    "Explosions/BubbleChamber/SeekingStars.particles",
    "Explosions/BubbleChamber/SeekingStarsBold.particles",
    "Explosions/BubbleChamber/RingRippleCAlphaBlend.particles",
    "Explosions/BubbleChamber/SeekingStarsAlphaBlend.particles",
    "Explosions/BubbleChamber/SimpleTracersAlphaBlend.particles",
    "Explosions/Misc/RingRipple.particles",
    "Explosions/Misc/RingRippleB.particles",
    "Explosions/Misc/RingRippleC.particles",
    "Explosions/Misc/SeekingStars.particles",
    "Explosions/Misc/SharpStars.particles",
    "Explosions/Misc/StarsA.particles",
    "Explosions/Misc/StarsB.particles",
    "Explosions/Misc/Tris.particles",
    "Explosions/PurpleStars/RingRippleB.particles",
    "Explosions/PurpleStars/SeekingStars.particles",
    "Explosions/PurpleStars/StarsA.particles",
    "Fingers/BlackDots",
    "Fingers/BlackDotsLong",
    "Fingers/BlobDots.particles",
    "Fingers/BlobDotsFade.particles",
    "Fingers/BubbleTracers.particles",
    "Fingers/Dots.particles",
    "Fingers/Flames.particles",
    "Fingers/PurpleRings",
    "Fingers/SeekingStars.particles",
    "Fingers/SoftGlow.particles",
    "Fingers/SoftGlowGreen.particles",
    "Fingers/YellowDots.particles",
    "Fingers/YellowDotsMedium.particles",
    "Fingers/YellowDotsSlow.particles",
    "Fingers/YellowGlow.particles",
    "Ring/RingBuild.particles",
    "Ring/RingBurstEmbers.particles",
    "Ring/RingFlash.particles",
    "Ring/RingShockwave.particles",
    "Ring/RingShockwaveAlpha.particles",
    "Ring/RingBurstEmbersAlpha.particles",
    "Ring/RingFlashAlpha.particles",
};

}  // namespace

// Requests the textures, then goes through the particle descriptions, and only then waits. As a
// coroutine it reaches its members through `this` after it resumes, so the renderer must outlive
// the task.
host::Task Renderer::Preload() {
    // A second run starts the list afresh. Without this it would hold eighteen handles for the
    // nine textures.
    tPreloadedTextures.clear();
    for (const std::string_view path : kTextures) {
        // The handles are kept in a member because a local list would be destroyed when the task
        // ends, and its share in the textures with it.
        tPreloadedTextures.push_back(mUses.graphics.loadTexture(path, true));
    }
    // Each effect is created only for the loading that this causes, and the result is dropped at
    // once. The folder is copied into a new string for each name, because a `string_view` cannot
    // be appended to.
    for (const std::string_view name : kParticleDescriptions) {
        // An effect that is dropped without being unloaded keeps its description loaded.
        mUses.particleSystem.create(nullptr, std::string(kParticleFolder).append(name));
    }
    // Stands after both loops so that the requests are made before the wait begins. Without it the
    // task would end as soon as the textures were asked for, and whoever waits for it could go on
    // before they had arrived. Waiting once for them all also spares a suspension for each
    // texture.
    co_await mUses.graphics.blockOnAsyncTextureLoad();
}

}  // namespace lumenfold
