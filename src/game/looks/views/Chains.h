#pragma once

#include "game/looks/filters/FilterPass.h"

namespace lumenfold {

class Post;
struct Stage;

/// The chains that both the debug views and the performance test build, each on buffers of its own
/// choice. They clear nothing, and any buffer may be missing.
class Chains {
public:
    /// What a chain of trails works in.
    struct Trails {
        FilterOutput accumulation;
        FilterOutput scratch;
        FilterOutput scene;
    };

    Chains(Post& post, const Stage& stage) : mPost(post), mStage(stage) {}

    /// Has the buffer keep its content from frame to frame.
    static void KeepContent(const FilterOutput& buffer);

    /// The game and the UI without the background.
    void AddForeground(const FilterOutput& out);
    /// The outlines of the whole scene.
    void AddEdges(const FilterOutput& scene, const FilterOutput& out);
    /// Smoke that drifts off the game, `second` and the background.
    void AddFlow(const FilterInput& second, const Trails& trails, const FilterOutput& out);
    /// The foreground, and a glow that spreads from it in the colours of the gradient.
    void AddRemap(const Trails& trails, const FilterOutput& remap, const FilterInput& gradient,
                  double scrollRate, const FilterOutput& out);

    /// The last step of a chain. A missing buffer leaves the screen with what it shows.
    void Show(const FilterInput& buffer);

    /// What is left of a flowing trail after one frame.
    static constexpr Color kFlowFade{0.99, 0.94, 0.94, 1.0};

private:
    Post& mPost;
    const Stage& mStage;
};

}  // namespace lumenfold
