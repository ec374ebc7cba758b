#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/decode/Decoder.h"
#include "host/audio/project/EventProject.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {

class Files;

/// The events that can be played, with their sounds. Nothing is ever unloaded, so an event stays
/// where it is.
class EventLibrary {
public:
    struct Event {
        struct Take {
            std::string path;
            /// Null for a streamed event.
            std::shared_ptr<Decoder::ClipOrder> clip;
        };

        /// The event's sounds, in turn; null when it has none.
        const Take* nextTake() { return takes.empty() ? nullptr : &takes[turn++ % takes.size()]; }

        EventDefinition definition;
        std::vector<Take> takes;
        std::size_t turn = 0;
    };

    EventLibrary(const Files& files, const Log& log, Decoder& decoder)
        : mFiles(files), mLog(log), mDecoder(decoder) {}

    /// These log why they fail.
    bool loadProject(const std::string& path);
    /// Its sounds are decoded in the background; one that is played sooner is decoded then.
    bool loadGroup(std::string_view path);

    /// Null for a path that names no event of a loaded group, which is logged once.
    Event* find(std::string_view path);

private:
    struct Group {
        /// Of its project, with the closing "/".
        std::string folder;
        std::vector<EventDefinition> events;
    };

    std::shared_ptr<Decoder::ClipOrder> orderClip(const std::string& path);

    const Files& mFiles;
    const Log& mLog;
    Decoder& mDecoder;
    std::map<std::string, Group, std::less<>> mGroups;
    std::map<std::string, Event, std::less<>> mEvents;
    std::map<std::string, std::shared_ptr<Decoder::ClipOrder>> mClips;
    std::set<std::string, std::less<>> mUnknownPaths;
};

}  // namespace lumenfold::host
