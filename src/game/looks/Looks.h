#pragma once

#include "game/looks/Post.h"
#include "game/looks/PostManager.h"
#include "game/looks/views/PostDebug.h"

namespace lumenfold {

namespace host {
struct Core;
}
struct Play;

/// Owns post-processing and the looks and ties them together. It initialises neither: start-up
/// does, in its own order.
struct Looks {
    /// All of it must outlive the looks.
    struct Dependencies {
        host::Core& core;
        host::Device& device;
        CVCommon::Graphics& graphics;
        const Constants& constants;
        Scene& scene;
        Play& play;
    };

    explicit Looks(const Dependencies& uses);

    /// For the end of the game-complete screen.
    void InstallEndingUpdate() { manager.InstallEndingUpdate(); }

    Post post;
    PostManager manager;
    PostDebug debugViews;
};

}  // namespace lumenfold
