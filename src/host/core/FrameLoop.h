#pragma once

#include "host/core/Clock.h"

namespace lumenfold::host {

/// Paces frames at the step that the application sets, against deadlines that don't drift.
class FrameLoop {
public:
    /// A longer stall counts as this many seconds, so that nothing leaps after it.
    static constexpr double kMaxFrameTime = 0.25;

    explicit FrameLoop(Clock& clock) : mClock(clock) {}

    void setStep(double seconds) { mStep = seconds; }
    double step() const { return mStep; }

    /// Sleeps until the next frame is due and returns the seconds since the last one. The first
    /// frame is due at once and counts as one step.
    double waitForFrame();

    /// The frames begun so far.
    long frameCount() const { return mFrameCount; }
    /// The frames a second, measured over about the last second.
    double frameRate() const { return mFrameRate; }

    void requestQuit() { mQuitRequested = true; }
    bool isQuitRequested() const { return mQuitRequested; }

private:
    void measureRate(double now);

    Clock& mClock;
    double mStep = 1.0 / 60.0;
    double mDeadline = 0.0;
    double mLastFrameTime = 0.0;
    long mFrameCount = 0;
    double mFrameRate = 0.0;
    double mRateWindowStart = 0.0;
    int mRateWindowFrames = 0;
    bool mQuitRequested = false;
};

}  // namespace lumenfold::host
