#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "host/audio/project/EventDefinition.h"

namespace lumenfold::host {

/// The groups of events that an event project describes. See docs/sound-events.md.
struct EventProject {
    struct Group {
        /// The project's name and the group's own, joined by "/".
        std::string path;
        std::vector<EventDefinition> events;
    };

    /// Fails only for a text that is no project at all. A faulty event is left out.
    static Result<EventProject> parse(std::string_view text);

    std::vector<Group> groups;
    /// For each event left out, its path and what is wrong with it.
    std::vector<std::string> faults;
};

}  // namespace lumenfold::host
