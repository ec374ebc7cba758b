/*
 * Reads the UI layer back as text by matching its visible props against the frames of a sprite
 * sheet. `framesOf` pairs a match with its frame's name; `wordsOf` joins neighbouring letters into
 * words, which `textsOf` and `wordOf` build on, while `spritesOf` uses the same matches for
 * pictures. The matchers compare places and sizes with a shared tolerance for rounding.
 */
#include "support/screens/Words.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Math.h"
#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

constexpr double kRounding = 1e-6;

/// The visible props of the UI layer that show a frame of the sheet, each with the frame's name.
std::vector<std::pair<const host::Prop*, std::string>> framesOf(TestScene& game,
                                                                std::string_view sheetPath) {
    const auto sheet = game.library.graphics.loadSpriteSheet(sheetPath);
    std::vector<std::pair<const host::Prop*, std::string>> frames;
    for (const host::Prop* prop : game.scene.renderer.mUILayer.props()) {
        // The sheet maps names to indices, so a prop's name is found by trying every entry; a
        // frame known by two names would give two pairs.
        for (const auto& [name, index] : sheet->names()) {
            if (prop->isVisible() && prop->deck() == sheet.get() && prop->index() == index) {
                frames.emplace_back(prop, name);
            }
        }
    }
    return frames;
}

// The next letter must stand where the word ends, one size to the right for each character so far:
// after "AB" of size 8 at x = 10 that is x = 26. This takes a frame's name to be one character.
// Height and depth count too, so letters of another row start a new word.
bool continues(const Word& word, const host::Prop& letter) {
    const Vec3 end =
        word.position + Vec3(word.size * static_cast<double>(word.text.size()), 0.0, 0.0);
    return Math::distance(end, letter.location()) < kRounding;
}

}  // namespace

void PrintTo(const Word& word, std::ostream* out) {
    *out << fmt::format("\"{}\" of size {} at cell ({}, {}) in ", word.text, word.size,
                        word.position.x / word.size, word.position.y / word.size);
    PrintTo(word.color, out);
}

std::vector<Word> wordsOf(TestScene& game) {
    std::vector<Word> words;
    for (const auto& [letter, name] : framesOf(game, "Images/BlockFont")) {
        if (words.empty() || !continues(words.back(), *letter)) {
            words.push_back({.text = {},
                             .position = letter->location(),
                             .size = letter->scale().x * ZelFont::kGlyphSize,
                             .color = letter->color()});
        }
        words.back().text += name;
    }
    return words;
}

std::vector<std::string> textsOf(TestScene& game) {
    std::vector<std::string> texts;
    for (const Word& word : wordsOf(game)) {
        texts.push_back(word.text);
    }
    return texts;
}

Word wordOf(TestScene& game, std::string_view text) {
    const std::vector<Word> words = wordsOf(game);
    // Searched from the back, so that of a raised key's two words the face is returned and not the
    // shadow.
    const auto found = std::ranges::find(words.rbegin(), words.rend(), text, &Word::text);
    if (found == words.rend()) {
        throw std::runtime_error(fmt::format("No word reads \"{}\"", text));
    }
    return *found;
}

std::vector<const host::Prop*> spritesOf(TestScene& game, std::string_view frame) {
    std::vector<const host::Prop*> sprites;
    for (const auto& [prop, name] : framesOf(game, "Images/misc")) {
        if (name == frame) {
            sprites.push_back(prop);
        }
    }
    return sprites;
}

// The cell counts in letter sizes: {2, 3} at size 8 expects x = 16 and y = 24. Depth is not
// compared, and without a colour any will do.
testing::Matcher<Word> IsWord(std::string text, double size, Vec2 cell,
                              std::optional<Color> color) {
    using testing::Field;
    return testing::AllOf(
        Field("text", &Word::text, std::move(text)),
        Field("size", &Word::size, testing::DoubleNear(size, kRounding)),
        Field("position", &Word::position, testing::Property(&Vec3::xy, IsAt(cell * size))),
        Field("color", &Word::color, color ? IsColor(*color) : testing::A<Color>()));
}

testing::Matcher<Vec2> IsAt(Vec2 point) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::DoubleNear(point.x, kRounding)),
                          testing::Field("y", &Vec2::y, testing::DoubleNear(point.y, kRounding)));
}

}  // namespace lumenfold::test
