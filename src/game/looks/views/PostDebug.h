#pragma once

#include <string_view>

#include "game/looks/views/Chains.h"

namespace lumenfold {

class Filters;
class Log;
struct Scene;

/// Views of the scene through chains of filters, for development. Each clears the pools, which ends
/// the look's animation and decorations, and stays on the screen, holding its buffers, until the
/// next view or look. Without `UsePostEffects` they show nothing.
class PostDebug {
public:
    PostDebug(const Log& log, Post& post, Scene& scene);

    void ShowGame();
    void ShowUI();
    void ShowBackground();

    void BasicComp();
    void ShowFXAA();
    void ShowBlur();
    void ShowEnergyRipple();
    void ShowTVNoise();
    void ShowDirectionalBlur();
    void ShowCrossBlur();
    void ShowEdges();

    // These build up over the frames.
    void ShowAccum();
    void ShowBlurredAccum();
    void ShowAccumWithEdges(bool blurFirst);
    void ShowWideAccumBlur();
    void ShowAccumFlow();
    void ShowAccumFlowWithEdges(bool blurFirst);
    /// There are the gradients 0, 1 and 2. With any other the remapped glow is left out.
    void ShowBlurredRemap(double scrollRate, int gradientChoice, bool edges);

private:
    /// Logs the line, clears the pools, and gives the first full-size buffer.
    FilterOutput Begin(std::string_view logLine);
    void BlackenBackground();
    FilterOutput TakeBuffer();
    FilterOutput TakeAccumulation();
    /// Takes a buffer and has the whole scene drawn into it.
    FilterOutput ComposeScene();
    /// Takes the three buffers and has the foreground leave long, warm trails in the scratch.
    Chains::Trails BeginLongTrails();
    void DrawStarsInto(const FilterOutput& buffer);
    FilterInput Gradient(int choice) const;

    const Log& mLog;
    Post& mPost;
    Filters& mFilters;
    Scene& mScene;
    const Stage& mStage;
    Chains mChains;
};

}  // namespace lumenfold
