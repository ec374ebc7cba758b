/*
 * Parses the text of an event project into groups of event definitions. parse walks the groups and
 * gives each event to readEvent, which passes every field to readField. A reader may have stored a
 * bad value by the time it answers false, but one false drops the whole event, so that value goes
 * no further. The other events of the group are still read.
 */
#include "host/audio/project/EventProject.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Document.h"
#include "host/audio/VoiceId.h"
#include "host/audio/dsp/Shape.h"

namespace lumenfold::host {
namespace {

using Target = EventDefinition::Target;

struct Range {
    double lowest;
    double highest;
};

// Reaches below EventDefinition::kSilentGain, so that a project can ask for silence.
constexpr Range kDecibels{-200.0, 24.0};
constexpr Range kSemitones{-36.0, 36.0};
// Runs from one open filter to the other. Points within it keep the octaves that EventControls
// counts from them at 0 or above.
constexpr Range kAudibleHertz{kOpenHighpassHertz, kOpenLowpassHertz};
constexpr Range kDepth{0.0, 1.0};
constexpr Range kSeconds{0.0, 3600.0};
constexpr Range kTremoloHertz{0.0, 50.0};

struct TargetName {
    std::string_view name;
    Target target;
    Range range;
};

// The curve names that a project can use, with the limits for their points. A new target also
// needs a case in EventControls::shape.
constexpr std::array kTargets{
    TargetName{"gain", Target::Gain, kDecibels},
    TargetName{"pitch", Target::Pitch, kSemitones},
    TargetName{"lowpass", Target::Lowpass, kAudibleHertz},
    TargetName{"highpass", Target::Highpass, kAudibleHertz},
    TargetName{"flange", Target::Flange, kDepth},
    TargetName{"tremolo", Target::Tremolo, kDepth},
};

// Each reader stores a value and says whether it was a valid one.

bool readNumber(const Value& value, Range range, double& number) {
    // Anything but a number reads as 0, which may be within the range, so the type is checked too.
    // NaN fails both comparisons.
    number = value.numberOr(0.0);
    return value.isNumber() && number >= range.lowest && number <= range.highest;
}

// Appends, so an event that has both "file" and "files" gets the sounds of both.
bool readFile(const Value& value, EventDefinition& event) {
    event.files.push_back(value.textOr(""));
    return value.isText();
}

bool readFiles(const Value& list, EventDefinition& event) {
    const std::span<const Value> files = list.items();
    return !files.empty() && std::all_of(files.begin(), files.end(),
                                         [&](const Value& file) { return readFile(file, event); });
}

bool readCurve(const Table::Entry& entry, EventDefinition::Curve& curve) {
    const auto* const named = std::find_if(kTargets.begin(), kTargets.end(),
                                           [&](auto row) { return entry.key.text() == row.name; });
    if (named == kTargets.end()) {
        return false;
    }
    curve.target = named->target;
    for (const Value& point : entry.value.items()) {
        if (!readNumber(point, named->range, curve.points.emplace_back())) {
            return false;
        }
    }
    // EventControls splits 0 to 1 into one segment fewer than there are points, so it needs at
    // least two of them.
    return curve.points.size() >= 2;
}

bool readParameters(const Value& parameters, EventDefinition& event) {
    if (!parameters.isTable()) {
        return false;
    }
    for (const Table::Entry& entry : parameters.table()->entries()) {
        if (!entry.key.isText() || !entry.value.isTable()) {
            return false;
        }
        EventDefinition::Parameter& parameter = event.parameters.emplace_back();
        parameter.name = entry.key.textOr("");
        for (const Table::Entry& curve : entry.value.table()->entries()) {
            if (!readCurve(curve, parameter.curves.emplace_back())) {
                return false;
            }
        }
    }
    // EventControls keeps one value per parameter in an array of kMaxParameters, so a fifth
    // parameter would lie past its end.
    return event.parameters.size() <= EventDefinition::kMaxParameters;
}

bool readField(std::string_view name, const Value& value, EventDefinition& event) {
    if (name == "file") {
        return readFile(value, event);
    }
    if (name == "files") {
        return readFiles(value, event);
    }
    if (name == "category") {
        // The fallback only fills the field; an unknown category still makes the event faulty.
        const std::optional<Category> category = findCategory(value.textOr(""));
        event.category = category.value_or(Category::Master);
        return category.has_value();
    }
    if (name == "gain") {
        return readNumber(value, kDecibels, event.gain);
    }
    if (name == "loop") {
        // readEvent has already acted on the flag, so only its type is checked here.
        return value.isFlag();
    }
    if (name == "loopStart") {
        // Loop points are valid only in an event whose "loop" is true; otherwise there is no loop
        // to hold them.
        return event.loop && readNumber(value, kSeconds, event.loop->start);
    }
    if (name == "loopEnd") {
        return event.loop && readNumber(value, kSeconds, event.loop->end.emplace());
    }
    if (name == "stream") {
        event.isStreamed = value.flagOr(false);
        return value.isFlag();
    }
    if (name == "release") {
        return readNumber(value, kSeconds, event.release);
    }
    if (name == "voices") {
        // Anything but an integer becomes 0, which the lower limit refuses.
        event.voices = value.integerOr(0);
        return event.voices >= 1 && event.voices <= static_cast<int>(kMaxVoices);
    }
    if (name == "tremoloRate") {
        return readNumber(value, kTremoloHertz, event.tremoloRate);
    }
    // A name that no branch knows also ends here as false, so a misspelt field drops its event.
    return name == "parameters" && readParameters(value, event);
}

Result<EventDefinition> readEvent(const std::string& path, const Value& fields) {
    if (!fields.isTable()) {
        return Failure{fmt::format("{} is not a table", path)};
    }
    EventDefinition event{.path = path};
    // Ahead of the rest, since the loop points may be written before it.
    if (fields["loop"].flagOr(false)) {
        event.loop.emplace();
    }
    for (const Table::Entry& field : fields.table()->entries()) {
        const std::string name = field.key.toString();
        if (!readField(name, field.value, event)) {
            return Failure{fmt::format("{} has a bad field '{}'", path, name)};
        }
    }
    // An event without files passes. It gets no takes in EventLibrary, and its nextTake returns
    // null.
    return event;
}

}  // namespace

Result<EventProject> EventProject::parse(std::string_view text) {
    const Result<Value> document = parseDocument(text);
    if (!document) {
        return document.failure();
    }
    const std::optional<std::string_view> name = (*document)["name"].text();
    const Table* groups = (*document)["groups"].table();
    if (!name || groups == nullptr) {
        return Failure{"it needs a name and groups"};
    }

    EventProject project;
    for (const Table::Entry& named : groups->entries()) {
        Group& group = project.groups.emplace_back();
        group.path = fmt::format("{}/{}", *name, named.key.toString());
        if (!named.value.isTable()) {
            // Unlike a faulty event, a faulty group fails the whole project.
            return Failure{fmt::format("{} is not a table", group.path)};
        }
        for (const Table::Entry& entry : named.value.table()->entries()) {
            // Event "c" in group "b" of project "a" gets the path "a/b/c", the key by which
            // EventLibrary finds it.
            const std::string path = fmt::format("{}/{}", group.path, entry.key.toString());
            if (Result<EventDefinition> event = readEvent(path, entry.value)) {
                group.events.push_back(*std::move(event));
            } else {
                // The reason already begins with the event's path.
                project.faults.push_back(event.reason());
            }
        }
    }
    return project;
}

}  // namespace lumenfold::host
