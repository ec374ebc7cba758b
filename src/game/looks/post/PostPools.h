#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "game/looks/post/BufferPool.h"
#include "game/looks/post/FilterLayer.h"

namespace lumenfold {

inline constexpr int kNUM_POST_FILTERS = 30;
inline constexpr int kNUM_POST_BUFFERS = 8;
inline constexpr int kNUM_POST_HALFBUFFERS = 4;
inline constexpr int kNUM_POST_QUARTERBUFFERS = 4;
inline constexpr int kNUM_POST_EIGHTHBUFFERS = 4;
inline constexpr int kNUM_POST_SCRATCHLAYERS = 4;

/// What chains of filters are built from. The pools never grow: one that has run dry gives null.
/// All that they have given comes back at once with `Post::ClearFilters`.
class PostPools {
public:
    using DebugValueSink = std::function<void(std::string_view key, double value)>;

    /// Hands out the layers in order, each as `FilterLayer::Reset` leaves it.
    FilterLayer* GetNextFilter();
    PoolBufferHandle GetUnusedBuffer() { return tBuffers.Take(); }
    PoolBufferHandle GetUnusedHalfBuffer() { return tHalfBuffers.Take(); }
    PoolBufferHandle GetUnusedQuarterBuffer() { return tQuarterBuffers.Take(); }
    PoolBufferHandle GetUnusedEighthBuffer() { return tEighthBuffers.Take(); }
    /// Its props are drawn in world coordinates, as those of the game layer are.
    ScratchLayer* GetUnusedScratchLayer();

    /// Is told under "FIL" how many filter layers are out, whenever that changes. May be empty.
    DebugValueSink showDebugValue;

protected:
    PostPools() = default;
    ~PostPools() = default;

    void FillPools(host::Device& device, CVCommon::Graphics& graphics, const Stage& stage,
                   Vec2 screenBufferSize);
    void ResizePools(Vec2 screenSize, Vec2 screenBufferSize);
    void ClearPools();

    BufferPool tBuffers{1};
    BufferPool tHalfBuffers{2};
    BufferPool tQuarterBuffers{4};
    BufferPool tEighthBuffers{8};

private:
    void ShowFilterCount() const;

    std::deque<FilterLayer> tFilters;
    std::deque<ScratchLayer> tScratchLayers;
    /// The index of the next of `tFilters` to hand out, and so the number of those that are out.
    std::size_t nCurFilter = 0;
};

}  // namespace lumenfold
