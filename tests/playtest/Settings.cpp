/*
 * Turns the words of a `set` command into a function that writes the value to the constants.
 * Parsing and writing are apart, so that a value is checked at once but can be applied later.
 * Fields with a range, a list of names or free text are handled one by one, and the plain on-off
 * ones go through a table.
 */
#include "playtest/Settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/Constants.h"
#include "playtest/Arguments.h"
#include "playtest/Names.h"

namespace lumenfold::playtest {
namespace {

struct Switch {
    std::string_view name;
    // A pointer to a member names the field without needing a Constants object, which lets the
    // table be built at compile time.
    bool Constants::*field;
};

constexpr auto kSwitches = std::to_array<Switch>({
    {"AllowPause", &Constants::AllowPause},
    {"AllowSkipAllLevels", &Constants::AllowSkipAllLevels},
    {"FirstTimePlay", &Constants::FirstTimePlay},
    {"IsMobile", &Constants::IsMobile},
    {"ShowDebugInfo", &Constants::ShowDebugInfo},
    {"ShowFullProfilingInfo", &Constants::ShowFullProfilingInfo},
    {"ShowGPUProfilingInfo", &Constants::ShowGPUProfilingInfo},
    {"SkipMainMenu", &Constants::SkipMainMenu},
    {"ThrowUnlocked", &Constants::ThrowUnlocked},
    {"TouchBotEnabled", &Constants::TouchBotEnabled},
    {"UseAudio", &Constants::UseAudio},
    {"UseParticleEffects", &Constants::UseParticleEffects},
    {"UsePostEffectDebugInput", &Constants::UsePostEffectDebugInput},
    {"UsePostEffects", &Constants::UsePostEffects},
    {"UseSFX", &Constants::UseSFX},
});

// The field and the value are captured by copy, so the returned function doesn't depend on the
// parsed words. The cast brings the value to the field's own type.
template <typename Field, typename Value>
Setting assign(Field Constants::*field, Value value) {
    return [field, value](Constants& constants) { constants.*field = static_cast<Field>(value); };
}

}  // namespace

Setting parseSetting(Arguments& arguments, bool isGameRunning) {
    const std::string_view name = arguments.word();
    if (name == "CurrentGameLevel") {
        return assign(&Constants::CurrentGameLevel, arguments.integer(1, Constants::NumGameLevels));
    }
    if (name == "MaxCompletedLevel") {
        // Unlike the current level, this may be 0, for a player who has completed none.
        return assign(&Constants::MaxCompletedLevel,
                      arguments.integer(0, Constants::NumGameLevels));
    }
    if (name == "DesiredGameState") {
        return assign(&Constants::DesiredGameState, arguments.choice(kGameStateNames));
    }
    if (name == "OverrideVisualStyle") {
        const std::string style(arguments.word());
        // The word `nil` clears the override; other words become its value.
        return assign(&Constants::OverrideVisualStyle,
                      style == "nil" ? std::nullopt : std::optional(style));
    }
    // Before the game runs, this name falls through to the table like any other switch.
    if (name == "UsePostEffects" && isGameRunning) {
        throw Failure{"UsePostEffects decides how the layers are built: set it before time passes"};
    }
    const auto* found = std::ranges::find(kSwitches, name, &Switch::name);
    if (found == kSwitches.end()) {
        throw Failure{fmt::format("'{}' cannot be set", name)};
    }
    // The value is read after the name has been found, so an unknown name is reported whatever
    // follows it.
    return assign(found->field, arguments.flag());
}

}  // namespace lumenfold::playtest
