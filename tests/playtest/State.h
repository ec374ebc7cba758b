#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace lumenfold::playtest {

class Session;

using Json = nlohmann::ordered_json;

/// One thing that a script can see of the game.
struct StateField {
    std::string_view name;
    Json (*read)(Session&);
};

/// Null for a name that is no field.
const StateField* findStateField(std::string_view name);

/// Every field, as one object.
Json readState(Session& session);

/// Whether `value` is what a script means by `text`. A list matches if one of its members does.
bool matches(const Json& value, std::string_view text);

}  // namespace lumenfold::playtest
