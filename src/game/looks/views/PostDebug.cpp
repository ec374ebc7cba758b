/*
 * Builds the chain of filter passes behind each debug view and puts the chain's last buffer on the
 * screen. Most views start in `Begin`, which clears the old chain and takes the first buffer, then
 * take their other buffers, add passes that draw from one into the next, and end in
 * `Chains::Show`. The views of trails also feed a buffer back into itself over the frames: the
 * accumulation keeps its content, a pass combines it with the new picture in a scratch buffer, and
 * a later pass writes it back.
 */
#include "game/looks/views/PostDebug.h"

#include "base/Log.h"
#include "game/looks/Post.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

// What is left of a trail after one frame.
constexpr Color kShortFade{0.95, 0.94, 0.9, 1.0};
constexpr Color kLongFade{0.99, 0.94, 0.9, 1.0};

// Shared by the views of long trails, so that they differ in the order of their passes and not in
// the strength of the blur.
constexpr double kLongTrailBlur = 0.006;
constexpr Color kDoubled{2.0, 2.0, 2.0, 1.0};

}  // namespace

// Everything is held by reference, and the filters and the stage are parts of `post` and `scene`,
// so the log, the post and the scene must outlive this object.
PostDebug::PostDebug(const Log& log, Post& post, Scene& scene)
    : mLog(log),
      mPost(post),
      mFilters(post.filters),
      mScene(scene),
      mStage(scene.renderer),
      mChains(post, scene.renderer) {}

// The stage already holds this picture in a buffer of its own, so the view takes none from the
// pool and does without `Begin`.
void PostDebug::ShowGame() {
    mPost.ClearFilters();
    mChains.Show(mStage.mGameBuffer);
}

void PostDebug::ShowUI() {
    mPost.ClearFilters();
    mChains.Show(mStage.mUIBuffer);
}

void PostDebug::ShowBackground() {
    mLog.write("Show Background");
    mPost.ClearFilters();
    mChains.Show(mStage.mBackgroundBuffer);
}

void PostDebug::BasicComp() {
    const FilterOutput result = Begin("Show Basic Comp");
    mFilters.GenerateBasicCompFilter(result);
    mChains.Show(result);
}

void PostDebug::ShowFXAA() {
    const FilterOutput result = Begin("Show FXAA");
    const FilterOutput antiAliased = TakeBuffer();
    mFilters.GenerateBasicCompFilter(result);
    // Smoothing a pixel needs its neighbours as they were, so the result goes into a second buffer
    // instead of over its own source.
    mFilters.FXAAFilter(result, antiAliased);
    mChains.Show(antiAliased);
}

void PostDebug::ShowBlur() {
    const FilterOutput result = Begin("Show Blur");
    const FilterOutput scene = ComposeScene();
    mFilters.SuperBlurFilter(scene, result, 0.002, kBLEND_ADD);
    // The UI and the game are laid over the blur afterwards and so stay sharp; blended before it,
    // they would be covered by the added glow.
    mFilters.BlitFilter(mStage.mUIBuffer, result, kBLEND_ALPHA);
    mFilters.BlitFilter(mStage.mGameBuffer, result, kBLEND_ALPHA);
    mChains.Show(result);
}

void PostDebug::ShowEnergyRipple() {
    const FilterOutput result = Begin("Show Energy Ripple");
    const FilterOutput scene = ComposeScene();
    mFilters.BlitFilter(scene, result, kBLEND_ADD, kWhite);
    // Adds to the plain copy beneath it, so the picture stays visible and the ripple only
    // brightens it.
    mFilters.EnergyRippleFilter(scene, result, 1.0, kBLEND_ADD, kWhite);
    mChains.Show(result);
}

void PostDebug::ShowTVNoise() {
    const FilterOutput result = Begin("Show TV Noise");
    const FilterOutput scene = ComposeScene();
    mFilters.BlitFilter(scene, result, kBLEND_ADD, kWhite);
    mFilters.TVNoiseFilter(scene, result, 50.0, kBLEND_ADD, kWhite);
    mChains.Show(result);
}

void PostDebug::ShowDirectionalBlur() {
    const FilterOutput result = Begin("Show Directional Blur");
    const FilterOutput scene = ComposeScene();
    // The two directions mirror each other, (0.01, 0.01) and (0.01, -0.01), so their sum smears
    // the scene along both diagonals. The plain scene added last keeps a sharp core in the middle
    // of the smear.
    mFilters.DirectionalBlurFilter(scene, result, {0.01, 0.01}, kBLEND_ADD, kWhite);
    mFilters.DirectionalBlurFilter(scene, result, {0.01, -0.01}, kBLEND_ADD, kWhite);
    mFilters.BlitFilter(scene, result, kBLEND_ADD);
    mChains.Show(result);
}

void PostDebug::ShowCrossBlur() {
    const FilterOutput result = Begin("Show Cross Blur");
    BlackenBackground();
    const FilterOutput scene = TakeBuffer();
    const FilterOutput scratch = TakeBuffer();
    const FilterOutput quarter = mPost.GetUnusedQuarterBuffer();
    const FilterOutput particle = TakeAccumulation();

    // The buffer keeps its content, so the stars of each frame land on those of earlier ones. The
    // black blit that follows has an alpha of 0.07 and leaves 0.93 of the picture: a star that has
    // moved on is down to about 0.48 after ten frames.
    DrawStarsInto(particle);
    // Dimming the stars a little in each frame leaves their trails.
    mFilters.BlitFilter(mPost.Textures().rBlackTexture, particle, kBLEND_ALPHA,
                        kBlack.withAlpha(0.07));
    mFilters.GenerateBasicCompFilter(scene);
    // From here the glow passes from buffer to buffer: the scene is blurred into the scratch,
    // cross-blurred into the quarter-size buffer, and blurred once more into the result. The tints
    // of 2.0 and 0.5 cancel out along the way. The scratch must keep its content until the end,
    // where it is added once more.
    mFilters.BlurFilter(scene, scratch, 0.003, kBLEND_ADD, kDoubled);
    mFilters.CrossBlurFilter(scratch, quarter, 0.008, kBLEND_ADD, Color{0.5, 0.5, 0.5, 1.0});
    mFilters.BlurFilter(quarter, result, 0.003, kBLEND_ADD, kWhite);
    mFilters.BlitFilter(mStage.mUIBuffer, result, kBLEND_ALPHA);
    mFilters.BlitFilter(mStage.mGameBuffer, result, kBLEND_ALPHA);
    mFilters.BlitFilter(scratch, result, kBLEND_ADD, kDoubled);
    mFilters.BlitFilter(particle, result, kBLEND_ADD);
    mChains.Show(result);
}

void PostDebug::ShowEdges() {
    const FilterOutput result = Begin("Show Edges");
    // The fresh buffer only holds the scene from which the outlines are taken; what is shown is
    // the buffer from `Begin`.
    mChains.AddEdges(TakeBuffer(), result);
    mChains.Show(result);
}

void PostDebug::ShowAccum() {
    const FilterOutput result = Begin("Show Accum");
    const FilterOutput accumulation = TakeAccumulation();
    const FilterOutput scratch = TakeBuffer();
    // The faded trails and the new game picture meet in the scratch, since the accumulation is
    // being read and can't be the target as well. Copying the scratch back closes the loop: red
    // that is lit once at 1.0 drops to 0.95 in the next frame and to about 0.90 in the one after.
    mFilters.AccumFilter(mStage.mGameBuffer, accumulation, scratch, kShortFade);
    mFilters.BlitFilter(scratch, accumulation);
    mFilters.BlitFilter(scratch, result);
    mChains.Show(result);
}

void PostDebug::ShowBlurredAccum() {
    const FilterOutput result = Begin("Show Accum with Blur");
    BlackenBackground();
    const FilterOutput accumulation = TakeAccumulation();
    const FilterOutput scratch = TakeBuffer();
    const FilterOutput scene = TakeBuffer();
    mChains.AddForeground(scene);
    mFilters.BlitFilter(mStage.mBackgroundBuffer, scene, kBLEND_ADD);
    mFilters.AccumFilter(scene, accumulation, scratch, kShortFade);
    // The blur is part of the loop, so a trail gets softer with every frame. Its tint also adds to
    // the fade: red keeps about 0.95 * 0.9 = 0.86 per frame, and blue only 0.9 * 0.7 = 0.63.
    mFilters.BlurFilter(scratch, accumulation, 0.005, kBLEND_ALPHA, Color{0.9, 0.7, 0.7, 1.0});
    mFilters.BlitFilter(scratch, result);
    mChains.Show(result);
}

// With `blurFirst` the blur is written back into the accumulation, so old trails are blurred again
// in each frame. Otherwise a plain copy is written back and the blur is only for show.
void PostDebug::ShowAccumWithEdges(bool blurFirst) {
    const FilterOutput result = Begin("Show Accum with Edges");
    const auto [accumulation, scratch, scene] = BeginLongTrails();
    if (blurFirst) {
        mFilters.BlurFilter(scratch, accumulation, kLongTrailBlur, kBLEND_ALPHA, kWhite);
        mFilters.EdgeFilter(scratch, result, 1.0);
    } else {
        // The copy has to come before the blur, which draws into the same scratch; the other way
        // round the blur would get into the loop.
        mFilters.BlitFilter(scratch, accumulation);
        mFilters.BlurFilter(accumulation, scratch, kLongTrailBlur, kBLEND_ALPHA, kWhite);
        mFilters.EdgeFilter(scratch, result, 1.0);
        // Added, so that the outlines of the current frame join those of the trails instead of
        // replacing them.
        mFilters.EdgeFilter(scene, result, 1.0, kBLEND_ADD);
    }
    mChains.Show(result);
}

void PostDebug::ShowWideAccumBlur() {
    const FilterOutput result = Begin("Show wide accum blur");
    const auto [accumulation, scratch, scene] = BeginLongTrails();
    // Writes the trails back for the next frame and also serves this one: the sharp foreground is
    // combined with the blurred accumulation, not with the scratch.
    mFilters.BlurFilter(scratch, accumulation, kLongTrailBlur, kBLEND_ALPHA, kWhite);
    mFilters.CombineFilter(scene, accumulation, result, kBLEND_ADD, kWhite);
    mChains.Show(result);
}

void PostDebug::ShowAccumFlow() {
    const FilterOutput result = Begin("Show Accum Flow");
    BlackenBackground();
    const Chains::Trails trails{
        .accumulation = TakeAccumulation(), .scratch = TakeBuffer(), .scene = TakeBuffer()};
    mChains.AddFlow(mStage.mUIBuffer, trails, result);
    mChains.Show(result);
}

void PostDebug::ShowAccumFlowWithEdges(bool blurFirst) {
    const FilterOutput result = Begin("Show Accum Flow With Edges");
    const FilterOutput accumulation = TakeAccumulation();
    const FilterOutput scratch = TakeBuffer();
    const FilterOutput scratch2 = TakeBuffer();
    const FilterOutput scene = TakeBuffer();
    mChains.AddForeground(scene);
    // The scale works on the accumulated picture once per frame and so compounds: 0.98 comes to
    // about 0.82 after ten frames, 0.99 to about 0.90. Without `blurFirst` only the first axis is
    // scaled.
    const Vec2 scale = blurFirst ? Vec2{0.98, 0.98} : Vec2{0.99, 1.0};
    mFilters.AccumFlowFilter(scene, accumulation, scratch, mPost.Textures().rFlowTexture,
                             Chains::kFlowFade, scale, {}, -0.05);
    if (blurFirst) {
        mFilters.BlurFilter(scratch, accumulation, 0.002, kBLEND_ALPHA, kWhite);
        // Trails that are blurred in every frame have gentle slopes and so give faint outlines,
        // which the tint of 10.0 lifts.
        mFilters.EdgeFilter(scratch, result, 1.0, kBLEND_ADD, Color{10.0, 10.0, 10.0, 1.0});
    } else {
        mFilters.BlitFilter(scratch, accumulation);
        mFilters.BlurFilter(accumulation, scratch2, 0.0, kBLEND_ALPHA, kWhite);
        mFilters.EdgeFilter(scratch2, result, 1.0, kBLEND_ADD, kWhite);
    }
    mFilters.EdgeFilter(scene, result, 1.0, kBLEND_ADD, Color{2.0, 0.8, 0.2, 1.0});
    mChains.Show(result);
}

void PostDebug::ShowBlurredRemap(double scrollRate, int gradientChoice, bool edges) {
    const FilterOutput result = Begin("Show blurred remap");
    const FilterOutput accumulation = TakeAccumulation();
    const FilterOutput scratch = TakeBuffer();
    const FilterOutput scratch2 = TakeBuffer();
    const FilterOutput remap = TakeBuffer();
    const FilterOutput scene = TakeBuffer();
    mChains.AddRemap({accumulation, scratch, scene}, remap, Gradient(gradientChoice), scrollRate,
                     scratch2);
    if (edges) {
        mFilters.EdgeFilter(scratch2, result, 1.0, kBLEND_ADD, kWhite);
    }
    // Without `edges` nothing is drawn into `result`, so the output of the remap itself is shown.
    mChains.Show(edges ? result : scratch2);
}

// Clearing comes before taking, since clearing the pools afterwards would also take away the
// buffer that the view has just been given.
FilterOutput PostDebug::Begin(std::string_view logLine) {
    mLog.write(logLine);
    mPost.ClearFilters();
    return TakeBuffer();
}

// The colour belongs to the scene and not to the view, so it stays black until something else sets
// it. `SetColor` comes second, so that it finds the new colour.
void PostDebug::BlackenBackground() {
    mScene.colorManager.BGColor = kBlack;
    mScene.colorManager.SetColor();
}

FilterOutput PostDebug::TakeBuffer() {
    return mPost.GetUnusedBuffer();
}

// Without `KeepContent` the buffer could not carry a trail over to the next frame.
FilterOutput PostDebug::TakeAccumulation() {
    FilterOutput buffer = TakeBuffer();
    Chains::KeepContent(buffer);
    return buffer;
}

FilterOutput PostDebug::ComposeScene() {
    FilterOutput scene = TakeBuffer();
    mFilters.GenerateBasicCompFilter(scene);
    return scene;
}

// Leaves the accumulation as the last frame left it. The caller must write the scratch back into
// it, blurred or not, or the trails never build up.
Chains::Trails PostDebug::BeginLongTrails() {
    Chains::Trails trails{
        .accumulation = TakeAccumulation(), .scratch = TakeBuffer(), .scene = TakeBuffer()};
    mChains.AddForeground(trails.scene);
    mFilters.AccumFilter(trails.scene, trails.accumulation, trails.scratch, kLongFade);
    return trails;
}

void PostDebug::DrawStarsInto(const FilterOutput& buffer) {
    ScratchLayer* layer = mPost.GetUnusedScratchLayer();
    // With no layer to spare, the view goes on without stars.
    if (layer == nullptr) {
        return;
    }
    EffectHandle stars = mScene.particleSystem.create(
        nullptr, "Effects/Particles/Backgrounds/SwirlyStarsB.particles");
    stars->init();
    stars->start();
    if (host::Prop* prop = stars->getProp()) {
        prop->setLocation(0.0, 0.0, 0.0);
    }
    // The effect is handed over for good, so it must be started and placed before this point;
    // `stars` is not to be used afterwards.
    layer->setOutBuffer(buffer);
    layer->insertEffect(std::move(stars));
}

// The numbers don't follow the letters of the textures: 1 is C and 2 is B. The null for any other
// number reaches the remap chain, which then leaves out its glow.
FilterInput PostDebug::Gradient(int choice) const {
    const PostTextures& textures = mPost.Textures();
    switch (choice) {
        case 0:
            return textures.rGradientTexture;
        case 1:
            return textures.rGradientTextureC;
        case 2:
            return textures.rGradientTextureB;
        default:
            return nullptr;
    }
}

}  // namespace lumenfold
