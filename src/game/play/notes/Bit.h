#pragma once

#include "base/Vec3.h"
#include "game/PlayKinds.h"
#include "game/ScreenKinds.h"
#include "game/play/notes/BitLook.h"

namespace lumenfold {

struct Constants;

/// The world position of a point of a pattern file. Pattern units are not square: the ring is the
/// ellipse with the half-axes 0.311 in x and 0.467 in y.
Vec2 PatternToWorld(Vec2 point, const Constants& constants);

/// A note. It enters, lives while it travels from its start to its destination, and either runs
/// out or is struck. A struck note stays, frozen, and becomes a star if its pattern ends perfect.
class Bit {
public:
    /// Where a note goes, in pattern units, and when.
    struct Course {
        Vec2 start;
        Vec2 destination;
        /// Seconds from the end of the entering.
        double lifetime = 0.0;
        /// The part of the entering that is left, and the whole, which is also a hold note's hold.
        double enterTimer = 0.0;
        double enterDuration = 0.0;
    };

    Bit(const Constants& constants, int id, BitLook look);

    void UpdateSize();

    void Enable(BitType kind, const Course& course);
    void EnableForMenu(BitType kind, Vec2 start, Vec2 destination, double lifetime,
                       double enterTime);
    /// `count` is the number of inputs that must cover the note: 1 or 2.
    void EnableForPoint(const Course& course, int count);
    void Disable();

    // ---- One pass

    /// In the beam types. False when the note has just run out, and for one that was struck.
    bool Update();
    /// In the point types. False when the note has just run out.
    bool UpdatePointType();
    /// `index` is the note's number in the pool, counted from 1.
    void UpdateMenu(int index, MenuDepth depth);

    // ---- Being struck

    /// Marks the note as under the beam for `frames` passes. Returns the share of the hold that is
    /// left, which is 0 for a note without one.
    double GetHoldRatio(int frames);
    /// Starts the hold afresh.
    void SetHoldDuration(double seconds);
    void Freeze();
    void FreezePoint() { Freeze(); }
    void SetFanfare();

    bool CanBeDestroyed() const { return mEnabled && !mEntering && !IsStruck(); }
    /// Live and still to be struck.
    bool IsPreventingQueueAdvancement() const { return IsTarget() && !mEntering; }
    /// Entering, and allowed to be pulled forward.
    bool CanAdvanceQueue() const;
    /// Makes the note strikable `seconds` sooner, and lets it end when it would have.
    void Advance(double seconds);
    void ExtendLifetime(double seconds) { mLifetime += seconds; }

    // ---- Read-outs; positions are in world units

    int Id() const { return mId; }
    bool IsEnabled() const { return mEnabled; }
    BitType Type() const { return mType; }
    bool IsEntering() const { return mEntering; }
    /// Frozen or a star.
    bool IsStruck() const { return mType == BitTypeFreeze || mType == BitTypeFanFare; }
    /// An enabled good, hold or point note: one that a perfect pattern must not leave.
    bool IsTarget() const;
    /// Whether the last beam test found it under the beam.
    bool IsHeld() const { return mHoldActiveFrames > 0; }
    /// The share of the hold that is done; it can pass 1.
    double HoldProgress() const;

    Vec3 GetCurrentPos() const { return mCurrentPos; }
    /// The point as far along its path as its entering has come.
    Vec2 GetEnteringDest() const;
    Vec2 StartPos() const { return mStartPos.xy(); }
    Vec2 Destination() const { return mDestination; }
    /// The radius within which an input covers a point note.
    double Width() const { return mSize.mWidth; }
    /// The radius within which the beam touches a note.
    double HalfWidth() const { return mSize.mHalfWidth; }
    int PointCount() const { return mPointCount; }

    double EnterTimer() const { return mEnterTimer; }
    double Lifetime() const { return mLifetime; }
    double HoldTimer() const { return mHoldTimer; }
    double HoldDuration() const { return mHoldDuration; }

private:
    /// Behind the ring and the live notes.
    static constexpr double mInitialZ = -5.0;

    BitSize SizeOf(double shareOfHeight) const;
    void UpdateEnteringLogic(double step);
    void GoLive();
    void UpdateHoldLogic();
    void UpdateLifetime();
    void UpdateFanFareType();
    /// Ages and moves a live note. Returns whether it is still alive.
    bool Live();
    void SetPropPositions();

    const Constants& mConstants;
    int mId;
    BitLook mLook;

    bool mEnabled = false;
    BitType mType = BitTypeBad;
    BitSize mSize;
    int mPointCount = 1;

    bool mEntering = false;
    double mEnterTimer = 0.0;
    double mEnterDuration = 0.0;
    double mLifetime = -1.0;
    double mLifeDuration = -1.0;
    double mHoldTimer = 0.0;
    double mHoldDuration = 0.0;
    int mHoldActiveFrames = 0;
    /// From 0 to 1.
    double mFanFareTimer = 0.0;

    /// In pattern units, which outlast a resize.
    Vec2 mPercentStart;
    Vec2 mPercentDest;
    /// Its z is the depth at which the note is drawn.
    Vec3 mStartPos;
    Vec2 mDestination;
    Vec3 mCurrentPos;
};

}  // namespace lumenfold
