#include "game/Moments.h"

#include <epoxy/gl.h>

#include "game/Playthrough.h"
#include "host/audio/DesktopSound.h"
#include "host/input/DesktopInput.h"
#include "host/render/window/WindowDisplay.h"

namespace lumenfold::bench {
namespace {

/// On the way to a moment one frame in so many is shown, so that the driver holds in memory all
/// that it would after a game shown whole.
constexpr int kHurriedFrames = 20;

/// A window that can skip frames, and that notes when a frame is handed to OpenGL.
class MeteredWindow final : public host::Display {
public:
    Result<> open(const std::string& title, host::PixelSize size) override {
        return mWindow.open(title, size);
    }
    host::PixelSize size() const override { return mWindow.size(); }
    bool showsFrames() const override { return isShowing; }
    Result<> makeCurrent() override {
        handOverTime = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        return mWindow.makeCurrent();
    }
    void present() override { mWindow.present(); }

    bool isShowing = true;
    /// On the thread's processor clock.
    double handOverTime = 0.0;

private:
    host::WindowDisplay mWindow;
};

class Showing {
public:
    void hurryTo(long pass) {
        while (mGame.passCount() < pass) {
            mWindow.isShowing = mGame.passCount() % kHurriedFrames == 0;
            mHost.runFrame(mGame.preparePass());
        }
        mWindow.isShowing = true;
    }

    MomentFigures showMoment() {
        host::SystemClock clock;
        host::FrameLoop pace(clock);
        pace.setStep(mHost.core.frameLoop.step());
        std::vector<FrameReport> starts;
        std::vector<double> passTimes;
        std::vector<double> frameTimes;
        for (int pass = 0; pass < kMomentPasses; ++pass) {
            pace.waitForFrame();
            starts.push_back(FrameReport::now());
            const double seconds = mGame.preparePass();
            mIdleSound.update();

            const double start = secondsOn(CLOCK_THREAD_CPUTIME_ID);
            mIdleInput.poll(seconds);
            mHost.runFrame(seconds);
            passTimes.push_back(mWindow.handOverTime - start);
            frameTimes.push_back(secondsOn(CLOCK_MONOTONIC) - starts.back().realTime);
        }
        return {.medianPassTime = percentile(passTimes, 0.5),
                .highPassTime = percentile(passTimes, 0.99),
                .frameTime = percentile(frameTimes, 0.5),
                .cost = FrameCost::between(starts),
                .peakMemory = peakResidentMemory("self")};
    }

private:
    MeteredWindow mWindow;
    Playthrough mGame{&mWindow};
    host::Host& mHost = mGame.session().host;
    // The playthrough needs neither the system's input nor its sound device, but the game as it
    // ships pays for both.
    host::InputDevices mIgnoredDevices;
    host::DesktopInput mIdleInput{mIgnoredDevices, mHost.core.log};
    host::DesktopSound mIdleSound{mHost.core};
};

}  // namespace

Moments showMoments(const ByLevel<LevelSurvey>& survey) {
    const auto showing = std::make_unique<Showing>();
    Moments moments{.renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER))};
    for (std::size_t index = 0; index < survey.size(); ++index) {
        showing->hurryTo(survey[index].busiestPass);
        moments.levels[index] = showing->showMoment();
    }
    return moments;
}

}  // namespace lumenfold::bench
