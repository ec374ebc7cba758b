/*
 * Keeps fixed pools of notes and slices and reuses their members, the enabled flag telling which
 * are taken. Init fills the pools once; after that, FreeBit and FreeSlice hand out a disabled
 * member for the caller to enable, and the clearing methods give members back by disabling them.
 * The queries and the drawing go over the same pools and pass by what is disabled or does not
 * count.
 */
#include "game/play/notes/NotePools.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/play/Bursts.h"
#include "game/play/notes/SliceFactory.h"
#include "host/render/Canvas.h"

namespace lumenfold {
namespace {

/// Of the notes' paths and the slices' outlines.
constexpr double kLineWidth = 4.0;

// Returns null when the whole pool is in use. The pointer leads into the vector, so the pool must
// not grow while one is held.
template <typename Member>
Member* FirstDisabled(std::vector<Member>& pool) {
    const auto found = std::ranges::find_if_not(pool, &Member::IsEnabled);
    return found != pool.end() ? &*found : nullptr;
}

}  // namespace

void NotePools::Init() {
    // From 1, since BitLook works out its shape indexes from the id.
    for (int id = 1; id <= mNumBits; ++id) {
        mBits.push_back(mBitFactory.NewBit(id));
    }
    for (int i = 0; i < mNumSlices; ++i) {
        mSlices.push_back(SliceFactory::NewSlice(mConstants));
    }
}

void NotePools::UpdateSize() {
    std::ranges::for_each(mBits, &Bit::UpdateSize);
    std::ranges::for_each(mSlices, &Slice::UpdateSize);
}

Bit* NotePools::FreeBit() {
    return FirstDisabled(mBits);
}

Slice* NotePools::FreeSlice() {
    return FirstDisabled(mSlices);
}

void NotePools::ResetBitsAndSlices() {
    std::ranges::for_each(mBits, &Bit::Disable);
    DisableSlices();
}

void NotePools::DisableSlices() {
    std::ranges::for_each(mSlices, &Slice::Disable);
}

void NotePools::ClearBadBits() {
    for (Bit& bit : mBits) {
        if (bit.IsEnabled() && bit.Type() == BitTypeBad) {
            SpawnBurst(mEffects, Bursts::kScratchDeath, bit.GetCurrentPos(),
                       mConstants.BadEffectColor.withAlpha(1.0));
            bit.Disable();
        }
    }
}

void NotePools::ClearFrozenBits() {
    for (Bit& bit : mBits) {
        // Takes the stars as well as the frozen notes.
        if (bit.IsEnabled() && bit.IsStruck()) {
            bit.Disable();
        }
    }
}

void NotePools::EnableBitFanfare() {
    for (Bit& bit : mBits) {
        // Stars are passed over, so a second call does not start their colour change again.
        if (bit.IsEnabled() && bit.Type() == BitTypeFreeze) {
            bit.SetFanfare();
        }
    }
    for (Slice& slice : mSlices) {
        if (slice.IsEnabled()) {
            slice.SetFanfare();
        }
    }
}

// Counts notes that are still entering, which HasLiveTargets leaves out. Bad notes count in
// neither.
bool NotePools::HasLeftovers() const {
    return std::ranges::any_of(mBits, &Bit::IsTarget) ||
           std::ranges::any_of(mSlices, &Slice::IsWaiting);
}

bool NotePools::HasLiveTargets() const {
    return std::ranges::any_of(mBits, &Bit::IsPreventingQueueAdvancement) ||
           std::ranges::any_of(mSlices, &Slice::IsWaiting);
}

// First in the order of the pool, not in time. Without a kind, an enabled note of whatever type
// will do. If none is found the origin comes back, which looks the same as a note starting there.
Vec2 NotePools::StartOfFirst(std::optional<BitType> kind) const {
    const auto found = std::ranges::find_if(
        mBits, [&](const Bit& bit) { return bit.IsEnabled() && (!kind || bit.Type() == *kind); });
    return found != mBits.end() ? found->StartPos() : Vec2{};
}

void NotePools::DrawPaths(host::Canvas& canvas) const {
    canvas.setPenWidth(kLineWidth);
    for (const Bit& bit : mBits) {
        if (!bit.IsEnabled() || bit.IsStruck() || bit.Type() == BitTypePoint) {
            continue;
        }
        const Color color =
            bit.Type() == BitTypeBad ? mConstants.BadEffectColor : mConstants.Color1;
        canvas.setPenColor(color.withAlpha(1.0));
        // While the note enters, the line grows from its start, a quarter of the path once a
        // quarter of the entering is done. Later it shrinks as the note nears its destination.
        canvas.drawLine(bit.GetCurrentPos().xy(),
                        bit.IsEntering() ? bit.GetEnteringDest() : bit.Destination());
    }
}

void NotePools::DrawSlices(host::Canvas& canvas) const {
    canvas.setPenWidth(kLineWidth);
    for (const Slice& slice : mSlices) {
        if (slice.IsEnabled()) {
            slice.Draw(canvas);
        }
    }
}

}  // namespace lumenfold
