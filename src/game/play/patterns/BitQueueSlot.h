#pragma once

#include "base/Vec2.h"
#include "game/PlayKinds.h"

namespace lumenfold {

/// One record of the running pattern, waiting to become a note or a slice.
struct BitQueueSlot {
    bool mEnabled = false;
    BitType mBitType = BitTypeBad;
    /// The sector of a slice, or the number of inputs that a point note needs.
    int mOrientation = 0;
    /// Seconds until the record fires.
    double mBitDelay = 0.0;
    /// In pattern units.
    Vec2 mStart;
    Vec2 mDest;
    double mLifetime = 0.0;
    /// The part of the note's entering that is left when it fires, and the whole of it.
    double mEnterTimer = 0.0;
    double mEnterDuration = 0.0;

    /// A note that stands still.
    void Set(BitType type, double delay, Vec2 start, double life, double enterTimer) {
        SetMoving(type, delay, start, start, life, enterTimer);
    }

    void SetMoving(BitType type, double delay, Vec2 start, Vec2 dest, double life,
                   double enterTimer) {
        mEnabled = true;
        mBitType = type;
        mBitDelay = delay;
        mStart = start;
        mDest = dest;
        mLifetime = life;
        mEnterTimer = enterTimer;
        mEnterDuration = enterTimer;
    }

    void SetSlice(int orientation, double delay, double life) {
        mEnabled = true;
        mBitType = BitTypeSlice;
        mBitDelay = delay;
        mOrientation = orientation;
        mLifetime = life;
        mEnterTimer = 0.0;
    }

    /// Whether the record may be pulled forward. A scratch keeps its time.
    bool CanAdvanceQueue() const {
        return mEnabled &&
               (mBitType == BitTypeGood || mBitType == BitTypeSlice || mBitType == BitTypeHold);
    }

    /// Makes the record strikable `seconds` sooner, and lets it end when it would have.
    void Advance(double seconds) {
        if (seconds > mBitDelay) {
            mEnterTimer -= seconds - mBitDelay;
        }
        mBitDelay -= seconds;
        mLifetime += seconds;
    }

    /// Counts the delay down. True on the pass on which the record fires, which frees the slot.
    bool CountDown(double step) {
        if (!mEnabled) {
            return false;
        }
        mBitDelay -= step;
        mEnabled = mBitDelay > 0.0;
        return !mEnabled;
    }
};

}  // namespace lumenfold
