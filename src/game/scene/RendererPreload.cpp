// What the renderer loads behind the splash screen, so that play never waits for a file.

#include <array>
#include <string>
#include <string_view>

#include "game/scene/Renderer.h"
#include "game/scene/effects/ParticleSystem.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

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

constexpr std::array kParticleDescriptions{
    "Backgrounds/HealthGlowSpecial",
    "Backgrounds/RingGlow",
    "Backgrounds/Magicalness",
    "Backgrounds/ScoreGlowSpecial",
    "Backgrounds/SwirlyStars",
    "Backgrounds/SwirlyStarsB",
    "Bursts/BlipFlare",
    "Bursts/BlipFlareAlphaBlend",
    "Bursts/HealthBits",
    "Bursts/HealthRing",
    "Bursts/HealthTracers",
    "Bursts/MultiplierFlare",
    "Bursts/MultiplierSparks",
    "Bursts/ScratchDeath",
    "Bursts/ScratchDeathHorizontalFlare",
    "Bursts/ScratchHit",
    "Bursts/ScratchHitFlare",
    "Bursts/ScratchHitRing",
    "Bursts/ScratchShards",
    "Bursts/SmallFlare",
    "Bursts/SmallFlare_Blue",
    "Tether/ChargeCreation",
    "Tether/ChargeEmbers",
    "Tether/ChargeFlash",
    "Tether/CreationBuild",
    "Tether/CreationComplete",
    "Tether/CreationEmbers",
    "Tether/CreationFlash",
    "Tether/CreationGlow",
    "Tether/CreationSparkles",
    "Explosions/AccumTracers/RingRippleC",
    "Explosions/AccumTracers/SeekingStars",
    "Explosions/AccumTracers/Tris",
    "Explosions/BubbleChamber/RingRippleC",
    "Explosions/BubbleChamber/SimpleTracers",
    "Explosions/BubbleChamber/SeekingStars",
    "Explosions/BubbleChamber/SeekingStarsBold",
    "Explosions/BubbleChamber/RingRippleCAlphaBlend",
    "Explosions/BubbleChamber/SeekingStarsAlphaBlend",
    "Explosions/BubbleChamber/SimpleTracersAlphaBlend",
    "Explosions/Misc/RingRipple",
    "Explosions/Misc/RingRippleB",
    "Explosions/Misc/RingRippleC",
    "Explosions/Misc/SeekingStars",
    "Explosions/Misc/SharpStars",
    "Explosions/Misc/StarsA",
    "Explosions/Misc/StarsB",
    "Explosions/Misc/Tris",
    "Explosions/PurpleStars/RingRippleB",
    "Explosions/PurpleStars/SeekingStars",
    "Explosions/PurpleStars/StarsA",
    "Fingers/BlackDots",
    "Fingers/BlackDotsLong",
    "Fingers/BlobDots",
    "Fingers/BlobDotsFade",
    "Fingers/BubbleTracers",
    "Fingers/Dots",
    "Fingers/Flames",
    "Fingers/PurpleRings",
    "Fingers/SeekingStars",
    "Fingers/SoftGlow",
    "Fingers/SoftGlowGreen",
    "Fingers/YellowDots",
    "Fingers/YellowDotsMedium",
    "Fingers/YellowDotsSlow",
    "Fingers/YellowGlow",
    "Ring/RingBuild",
    "Ring/RingBurstEmbers",
    "Ring/RingFlash",
    "Ring/RingShockwave",
    "Ring/RingShockwaveAlpha",
    "Ring/RingBurstEmbersAlpha",
    "Ring/RingFlashAlpha",
};

std::string descriptionPath(std::string_view name) {
    return std::string("Effects/Particles/").append(name).append(".particles");
}

}  // namespace

host::Task Renderer::Preload() {
    tPreloadedTextures.clear();
    for (const std::string_view path : kTextures) {
        tPreloadedTextures.push_back(mUses.graphics.loadTexture(path, true));
    }
    for (const std::string_view name : kParticleDescriptions) {
        // An effect that is dropped without being unloaded keeps its description loaded.
        mUses.particleSystem.create(nullptr, descriptionPath(name));
    }
    co_await mUses.graphics.blockOnAsyncTextureLoad();
}

}  // namespace lumenfold
