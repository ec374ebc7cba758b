/*
 * Gives a test its own sources, distribution, manifest and cache in one temporary folder.
 */
#pragma once

#include <gtest/gtest.h>

#include "builder/Builder.h"
#include "support/TempFolder.h"

namespace lumenfold::content {

/// Content sources, their distribution and a cache, all empty at first.
class Checkout {
public:
    Path source(const Path& name) const { return settings.sources / name; }
    Path built(const Path& name) const { return settings.distribution / name; }

    void write(const Path& name, std::string_view text) const {
        create_directories(source(name).parent_path());
        EXPECT_TRUE(writeFile(source(name), text));
    }

    // Uses a new Builder each time, so anything it knows of earlier builds must come from disk.
    Result<> build(const Jobs& jobs) {
        progress.clear();
        return Builder(settings).build(jobs);
    }

    // Must stay above `settings`, whose initialiser reads its path.
    test::TempFolder folder;
    /// The lines of the last build.
    std::vector<std::string> progress;
    // The progress callback holds `this`, so a Checkout must stay where it was made and not be
    // copied.
    Builder::Settings settings{
        .sources = folder.path() + "/content",
        .distribution = folder.path() + "/dist",
        .manifest = folder.path() + "/manifest",
        .cache = folder.path() + "/cache",
        .threads = 4,
        .progress = [this](const std::string& line) { progress.push_back(line); }};
};

}  // namespace lumenfold::content
