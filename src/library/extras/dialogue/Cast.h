#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Result.h"
#include "host/render/Prop.h"
#include "library/extras/dialogue/SequenceData.h"

namespace lumenfold::CVCommon {

class Graphics;
class SpriteSheet;
struct SharedFont;

/// The picture of one character.
struct Portrait final : host::Prop {
    std::string name;
    std::shared_ptr<SharedFont> dialogFont;
    /// Null once it has been released.
    std::shared_ptr<SpriteSheet> spriteSheet;
};

/// The portraits of a conversation, each with one counted reference to its sprite sheet.
class Cast {
public:
    explicit Cast(Graphics& graphics) : mGraphics(graphics) {}
    Cast(const Cast&) = delete;
    Cast& operator=(const Cast&) = delete;
    ~Cast() { release(); }

    /// Succeeds only when every font, sheet, character and expression of the script is there.
    Result<> load(const SequenceData& data);
    /// Gives back the sheets that are still held.
    void release();

    /// The character must be known.
    Portrait& portraitOf(const std::string& name) { return mPortraits.at(name); }
    const std::map<std::string, Portrait>& portraits() const { return mPortraits; }

private:
    Result<> add(const std::string& name, const SequenceData::Character& character);
    Result<> check(const SequenceData::Line& line) const;

    Graphics& mGraphics;
    std::map<std::string, Portrait> mPortraits;
};

}  // namespace lumenfold::CVCommon
