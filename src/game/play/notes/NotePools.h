#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/play/notes/BitFactory.h"
#include "game/play/notes/Slice.h"

namespace lumenfold {

class ZelEffects;

/// All notes and slices, made once and reused, and what is done to all of them at a time. The order
/// of a pool decides every tie.
class NotePools {
public:
    static constexpr int mNumBits = BitFactory::kMaxBits;
    static constexpr int mNumSlices = Slice::kNumSectors;

    NotePools(const Constants& constants, Stage& stage, ZelEffects& effects)
        : mConstants(constants), mEffects(effects), mBitFactory(constants, stage) {}

    void Init();
    void UpdateSize();

    /// The first one that is not in use; null when all are.
    Bit* FreeBit();
    Slice* FreeSlice();

    void ResetBitsAndSlices();
    void DisableSlices();
    /// Bursts and removes every scratch.
    void ClearBadBits();
    /// Removes the struck notes and the stars.
    void ClearFrozenBits();
    /// Turns the struck notes into stars and lights up the slices.
    void EnableBitFanfare();

    /// Whether anything is still to be struck or cut, entering notes included.
    bool HasLeftovers() const;
    /// Whether anything could be struck or cut right now.
    bool HasLiveTargets() const;
    /// The start of the first note of that kind, or of any kind; the origin when there is none.
    Vec2 StartOfFirst(std::optional<BitType> kind) const;

    /// Draws the way that each beam note has ahead of it.
    void DrawPaths(host::Canvas& canvas) const;
    void DrawSlices(host::Canvas& canvas) const;

    std::span<Bit> Bits() { return mBits; }
    std::span<const Bit> Bits() const { return mBits; }
    std::span<Slice> Slices() { return mSlices; }
    std::span<const Slice> Slices() const { return mSlices; }

private:
    const Constants& mConstants;
    ZelEffects& mEffects;
    BitFactory mBitFactory;
    std::vector<Bit> mBits;
    std::vector<Slice> mSlices;
};

}  // namespace lumenfold
