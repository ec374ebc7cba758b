#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/Color.h"
#include "base/Vec3.h"

namespace lumenfold::host {
class Prop;
}

namespace lumenfold::test {

struct TestScene;

/// Block letters that stand in an unbroken row. All but the text is that of the first.
struct Word {
    std::string text;
    Vec3 position;
    double size = 0.0;
    Color color;
};

void PrintTo(const Word& word, std::ostream* out);

/// What the visible letters of the UI layer spell, whoever has put them there, in the order in
/// which they came. A raised key is two words: its shadow, then its face.
std::vector<Word> wordsOf(TestScene& game);
std::vector<std::string> textsOf(TestScene& game);
/// The last word that reads `text`. Throws when there is none.
Word wordOf(TestScene& game, std::string_view text);

/// The visible props of the UI layer that show a frame of "Images/misc".
std::vector<const host::Prop*> spritesOf(TestScene& game, std::string_view frame);

/// A word of that text and size, whose place is `cell` in those letters.
testing::Matcher<Word> IsWord(std::string text, double size, Vec2 cell,
                              std::optional<Color> color = std::nullopt);
/// Equal but for rounding.
testing::Matcher<Vec2> IsAt(Vec2 point);

}  // namespace lumenfold::test
