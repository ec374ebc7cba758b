#pragma once

#include <optional>
#include <string_view>

namespace lumenfold::host {

/// The volumes that a sound follows. The music is part of the master.
enum class Category { Master, Music };

constexpr std::optional<Category> findCategory(std::string_view name) {
    if (name == "master") {
        return Category::Master;
    }
    if (name == "music") {
        return Category::Music;
    }
    return std::nullopt;
}

}  // namespace lumenfold::host
