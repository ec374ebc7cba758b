#include "host/core/FrameLoop.h"

#include <algorithm>

namespace lumenfold::host {
namespace {

/// The seconds over which the frame rate is averaged.
constexpr double kRateWindow = 1.0;

}  // namespace

double FrameLoop::waitForFrame() {
    if (mFrameCount++ == 0) {
        mDeadline = mLastFrameTime = mRateWindowStart = mClock.now();
        return mStep;
    }
    mDeadline += mStep;
    mClock.waitUntil(mDeadline);
    const double now = mClock.now();
    // A frame that is a little late is made up for. After a stall the deadlines start anew, rather
    // than rush through the frames that were missed.
    if (now - mDeadline > mStep) {
        mDeadline = now;
    }
    measureRate(now);
    const double seconds = now - mLastFrameTime;
    mLastFrameTime = now;
    return std::min(seconds, kMaxFrameTime);
}

void FrameLoop::measureRate(double now) {
    ++mRateWindowFrames;
    if (now - mRateWindowStart >= kRateWindow) {
        mFrameRate = mRateWindowFrames / (now - mRateWindowStart);
        mRateWindowStart = now;
        mRateWindowFrames = 0;
    }
}

}  // namespace lumenfold::host
