#pragma once

#include <functional>
#include <string_view>

#include "host/core/Task.h"
#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
}

class Renderer;
struct Constants;

/// The two splashes with which the game opens: the partner's logo, then the maker's. After them it
/// asks for the pre-intro. A pass of the title state is
///
///     titleScreen.Update();
///     if (titleScreen.IsPreloadDue()) {
///         co_await titleScreen.Preload();
///     }
class TitleScreen {
public:
    struct Dependencies {
        Constants& constants;
        CVCommon::Graphics& graphics;
        Renderer& renderer;
        /// Starts loading the textures of post-processing. May be empty.
        std::function<void()> preloadPost;
    };

    /// Requests both logos, which will show in `layer`.
    TitleScreen(Dependencies uses, host::Layer& layer);

    /// The logos follow the drawing area.
    void OnScreenResize();
    /// Goes back to the start of the partner's splash. Fades that were cut stay short.
    void Reset();
    /// Cuts the fades short, and fades the splash out now unless it is doing so already.
    void RequestClear();
    /// Advances by a fixed step, whatever the pass took.
    void Update();
    void Show();

    /// True from the first pass on which a splash is fully opaque until `Preload` has run.
    bool IsPreloadDue() const { return mWaitingToLoad && mHasBeenOpaque; }
    /// Loads the game's common assets behind the still picture. No pass may run meanwhile.
    host::Task Preload();

private:
    enum class State { mStateHarrowby, mStateCV, mStateDone };

    struct Logo {
        void Init(CVCommon::Graphics& graphics, std::string_view texturePath);

        host::QuadDeck deck;
        host::Prop prop;
    };

    double Alpha() const;
    void LoadLogos();
    /// They are large, and the game does not come back to them.
    void UnloadLogos();
    void NextSplash();

    /// The seconds of one splash, its fades included.
    static constexpr double mShowDuration = 3.5;

    Dependencies mUses;
    host::Layer& mLayer;
    Logo mCVBox;
    Logo mHarrowbyBox;
    bool mWaitingToLoad = true;
    bool mHasBeenOpaque = false;
    double mTimeRemaining = 0.0;
    double mFadeTime = 1.25;
    State mState = State::mStateHarrowby;
};

}  // namespace lumenfold
