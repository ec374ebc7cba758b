/*
 * Reads the game's state as JSON, for printing and for comparing with the words of a script. One
 * table pairs each field's name with a function that reads it from the session. readState walks
 * the whole table, while findStateField picks one entry, whose value can then be given to matches.
 * Values are read afresh at each call and nothing is cached.
 */
#include "playtest/State.h"

#include <algorithm>

#include "base/Text.h"
#include "game/music/AudioTrackDefinitions.h"
#include "host/audio/EventSystem.h"
#include "playtest/Names.h"
#include "playtest/Session.h"

namespace lumenfold::playtest {
namespace {

// An empty state becomes JSON null, which a script can match with the word `null`. The names must
// follow the order of the enumerators, as the state's number is the index; `at` throws if the
// number is past the last name.
template <typename State, std::size_t Count>
Json nameOf(std::optional<State> state, const std::array<std::string_view, Count>& names) {
    return state ? Json(names.at(static_cast<std::size_t>(*state))) : Json();
}

Json readCharges(Session& session) {
    Json charges = Json::array();
    for (const Charge& charge : session.game.play.charges.Charges()) {
        // Each charge is an inner list of two numbers. Since matches descends into lists, a text
        // matches `charges` if any coordinate of any charge equals it.
        charges.push_back(Json::array({charge.Pos().x, charge.Pos().y}));
    }
    return charges;
}

Json describeNote(BitType kind, Vec2 position, bool isEntering) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"kind", static_cast<int>(kind)},
            {"x", position.x},
            {"y", position.y},
            {"entering", isEntering}};
}

/// A slice stands at the place on the ring where a charge cuts it.
Json readNotes(Session& session) {
    const PatternManager& patterns = session.game.play.patterns;
    Json notes = Json::array();
    for (const Bit& bit : patterns.Bits()) {
        // Disabled bits are left out, so an index in the list is no lasting identity of a note.
        if (bit.IsEnabled()) {
            notes.push_back(describeNote(bit.Type(), bit.GetCurrentPos().xy(), bit.IsEntering()));
        }
    }
    for (const Slice& slice : patterns.Slices()) {
        if (slice.IsWaiting()) {
            const Vec2 place = Vec2::polar(slice.Angle(), session.game.constants.GameRingRadius);
            // Slices are reported with `entering` false, as just the waiting ones get this far.
            notes.push_back(describeNote(BitTypeSlice, place, false));
        }
    }
    return notes;
}

Json readTexts(Session& session) {
    Json texts = Json::array();
    for (const TextLine& line : session.game.scene.textManager.Lines()) {
        if (line.IsEnabled()) {
            texts.push_back(line.Letters().Text());
        }
    }
    return texts;
}

// clang-format off
constexpr auto kFields = std::to_array<StateField>({
    {"pass", [](Session& s) -> Json { return s.passCount(); }},
    {"GameState", [](Session& s) { return nameOf(s.game.constants.GameState, kGameStateNames); }},
    {"LevelState",
        [](Session& s) { return nameOf(s.game.constants.LevelState, kLevelStateNames); }},
    {"CurrentGameLevel", [](Session& s) -> Json { return s.game.constants.CurrentGameLevel; }},
    {"FullMixMode", [](Session& s) -> Json { return s.game.constants.FullMixMode; }},
    {"mPaused", [](Session& s) -> Json { return s.game.constants.mPaused; }},
    {"Heartbeat", [](Session& s) -> Json { return s.game.constants.Heartbeat; }},
    {"mScore", [](Session& s) -> Json { return s.game.play.score.ShownScore(); }},
    {"mTargetScore", [](Session& s) -> Json { return s.game.play.score.Rules().TargetScore(); }},
    {"mMultiplier", [](Session& s) -> Json { return s.game.play.score.Multiplier(); }},
    {"mHealth", [](Session& s) -> Json { return s.game.play.score.Rules().Health(); }},
    {"mNumBitsHit", [](Session& s) -> Json { return s.game.play.score.Rules().NumBitsHit(); }},
    {"mNumPatternsAttempted",
        [](Session& s) -> Json { return s.game.play.patterns.NumPatternsAttempted(); }},
    {"mNumPatternsPerfect",
        [](Session& s) -> Json { return s.game.play.patterns.NumPatternsPerfect(); }},
    {"pattern", [](Session& s) -> Json { return s.game.play.patterns.PatternStem(); }},
    {"cue", [](Session& s) -> Json { return Cue::NameOf(s.sound.events().queue().currentPath()); }},
    {"charges", readCharges},
    {"notes", readNotes},
    {"texts", readTexts},
    {"sounds", [](Session& s) -> Json { return s.soundsOfPass(); }},
    {"drawCalls", [](Session& s) -> Json { return s.host.device.frameStats().drawCalls; }},
});
// clang-format on

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run and the caller must
// not free it.
const StateField* findStateField(std::string_view name) {
    const auto* field = std::ranges::find(kFields, name, &StateField::name);
    return field != kFields.end() ? field : nullptr;
}

Json readState(Session& session) {
    Json state;
    for (const StateField& field : kFields) {
        // The JSON type keeps the order of insertion, so fields come out in the order of the
        // table.
        state[std::string(field.name)] = field.read(session);
    }
    return state;
}

bool matches(const Json& value, std::string_view text) {
    // An empty list matches nothing. For lists within lists the call goes down again: with [[0.5,
    // 0.25]] and the text `0.25`, the outer list asks the inner one, whose second number is equal.
    if (value.is_array()) {
        return std::any_of(value.begin(), value.end(),
                           [text](const Json& member) { return matches(member, text); });
    }
    // Numbers are compared by value and not by spelling, so `3.0` matches 3. There is no
    // tolerance: a computed fraction must equal the parsed one exactly.
    if (value.is_number()) {
        return parseNumber(text) == value.get<double>();
    }
    // dump would put quotes round a string, so strings are taken out as they are. Booleans compare
    // as `true` or `false`, and an object as its compact JSON text.
    return (value.is_string() ? value.get<std::string>() : value.dump()) == text;
}

}  // namespace lumenfold::playtest
