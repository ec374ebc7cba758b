#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

namespace lumenfold::CVCommon {

/// The script of a conversation.
struct SequenceData {
    struct Character {
        /// A font that the caller has loaded.
        std::string dialogFont;
        /// The path of a sheet with the frame "Normal" and one for each expression.
        std::string spriteSheet;
    };

    enum class Side { left, right };

    struct Role {
        /// A key of `characters`, or absent when nobody takes the role.
        std::optional<std::string> name;
        std::string expression;
        Side align = Side::left;
    };

    struct Line {
        Role talker;
        Role listener;
        /// Absent in a silent line. A text needs a talker.
        std::optional<std::string> text;
        std::optional<Color> color;
        /// The seconds for which the line stays before it may move on by itself.
        double deliveryTime = 0.0;
        bool autoAdvance = false;
    };

    std::map<std::string, Character> characters;
    std::vector<Line> lines;
};

}  // namespace lumenfold::CVCommon
