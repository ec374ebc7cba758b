/*
 * Loads event projects in two steps and looks up the events to play. loadProject parses a project
 * and stores its definitions by group; loadGroup then makes events of one group and orders their
 * clips, so the project has to come first. find sees only the events of loaded groups.
 */
#include "host/audio/project/EventLibrary.h"

#include <utility>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"

namespace lumenfold::host {

bool EventLibrary::loadProject(const std::string& path) {
    const Result<std::string> text = mFiles.read(path);
    Result<EventProject> project = text ? EventProject::parse(*text) : text.failure();
    if (!project) {
        mLog.Trace(TT_Warning,
                   fmt::format("Failed to load event project at {}: {}", path, project.reason()));
        return false;
    }

    for (const std::string& fault : project->faults) {
        mLog.Trace(TT_Warning, fmt::format("Left out an event of {}: {}", path, fault));
    }
    // Keeps the closing slash: "sounds/main" gives "sounds/". Without a slash, npos + 1 wraps to 0
    // and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (EventProject::Group& group : project->groups) {
        mGroups[group.path] = {folder, std::move(group.events)};
    }
    return true;
}

bool EventLibrary::loadGroup(std::string_view path) {
    const auto found = mGroups.find(path);
    if (found == mGroups.end()) {
        mLog.Trace(TT_Warning, fmt::format("No group of sound events at {}", path));
        return false;
    }

    const Group& group = found->second;
    for (const EventDefinition& definition : group.events) {
        Event event{definition};
        for (const std::string& file : definition.files) {
            const std::string filePath = group.folder + file;
            event.takes.push_back(
                {filePath, definition.isStreamed ? nullptr : orderClip(filePath)});
        }
        // An event that is already there stays as it is, so loading a group again keeps its turn
        // and the pointers that find has given out.
        mEvents.try_emplace(definition.path, std::move(event));
    }
    return true;
}

std::shared_ptr<Decoder::ClipOrder> EventLibrary::orderClip(const std::string& path) {
    // Events that name the same file share one order, so it is placed only once.
    const auto [entry, isNew] = mClips.try_emplace(path);
    if (isNew) {
        entry->second = mDecoder.orderClip(path);
    }
    return entry->second;
}

EventLibrary::Event* EventLibrary::find(std::string_view path) {
    if (const auto found = mEvents.find(path); found != mEvents.end()) {
        return &found->second;
    }
    if (!mUnknownPaths.contains(path)) {
        mUnknownPaths.emplace(path);
        mLog.Trace(TT_Warning, fmt::format("No sound event at {}", path));
    }
    return nullptr;
}

}  // namespace lumenfold::host
