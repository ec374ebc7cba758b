/*
 * Prepares a portrait for each character of a script, then checks the lines against those
 * portraits, so that playback can look up names and expressions without testing them again.
 * Characters come first because the line check searches the finished map. The first failure ends
 * the load, and what was loaded until then stays held until `release`.
 */
#include "library/extras/dialogue/Cast.h"

#include <fmt/core.h>

#include "library/assets/Graphics.h"

namespace lumenfold::CVCommon {

Result<> Cast::load(const SequenceData& data) {
    for (const auto& [name, character] : data.characters) {
        if (Result<> added = add(name, character); !added) {
            return added;
        }
    }
    // Failure messages count the lines from 1.
    int number = 0;
    for (const SequenceData::Line& line : data.lines) {
        ++number;
        if (const Result<> checked = check(line); !checked) {
            return Failure{fmt::format("line {}: {}", number, checked.reason())};
        }
    }
    return {};
}

void Cast::release() {
    for (auto& [name, portrait] : mPortraits) {
        // Moving the pointer out leaves null behind, so a second call, such as the one from the
        // destructor, does not unload the sheet again.
        if (const auto sheet = std::move(portrait.spriteSheet)) {
            mGraphics.unloadSpriteSheet(sheet->path);
        }
    }
}

Result<> Cast::add(const std::string& name, const SequenceData::Character& character) {
    // The entry exists before anything is checked. A failure below can leave it without a sheet,
    // which `release` passes over.
    Portrait& portrait = mPortraits[name];
    portrait.name = name;
    portrait.dialogFont = mGraphics.fontLibrary().find(character.dialogFont);
    if (!portrait.dialogFont || portrait.dialogFont->isEmpty()) {
        return Failure{fmt::format("the font {} of {} is not loaded", character.dialogFont, name)};
    }
    portrait.spriteSheet = mGraphics.loadSpriteSheet(character.spriteSheet);
    if (!portrait.spriteSheet) {
        return Failure{fmt::format("the sheet {} of {} is missing", character.spriteSheet, name)};
    }
    for (const auto& [frame, index] : portrait.spriteSheet->names()) {
        portrait.spriteSheet->align(frame, XAlign::center, YAlign::center);
    }
    showFrame(portrait, portrait.spriteSheet.get(), "Normal");
    return {};
}

Result<> Cast::check(const SequenceData::Line& line) const {
    // `Sequence` places the text beside its talker and takes the font from there.
    if (line.text && !line.talker.name) {
        return Failure{"its text has no talker"};
    }
    for (const SequenceData::Role* role : {&line.talker, &line.listener}) {
        if (!role->name) {
            continue;
        }
        const auto found = mPortraits.find(*role->name);
        if (found == mPortraits.end()) {
            return Failure{fmt::format("there is no character {}", *role->name)};
        }
        const FrameRect* frame = found->second.spriteSheet->findRect(role->expression);
        // `Sequence` divides by this height to scale the portrait, so zero must not get through.
        if (!frame || frame->height <= 0.0) {
            return Failure{fmt::format("{} has no expression {}", *role->name, role->expression)};
        }
    }
    return {};
}

}  // namespace lumenfold::CVCommon
