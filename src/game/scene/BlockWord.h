#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "host/render/Prop.h"

namespace lumenfold {

class ZelFont;

/// A row of block letters: one alpha-blended prop for each character of a text. The word's settings
/// hold for all its letters, also for those of later texts, and a single letter can be changed
/// after them. Nothing allocates unless a text is longer than any before and than `Reserve` said.
class BlockWord {
public:
    /// Gives the word its font, which must be initialised, its layer and its first text. At first
    /// a word is white, visible, of size 1 and at the origin.
    void Init(const ZelFont& font, host::Layer& layer, std::string_view text = {});
    void Reserve(std::size_t length);

    /// The layer holds only the letters of the current text. Letters that the word had already
    /// change nothing but their glyph.
    void SetText(std::string_view text);
    /// Replaces the character at `index`, counted from 0.
    void SetCharacter(std::size_t index, char character);
    void Clear() { SetText({}); }

    /// The size of the letters and the step from one to the next. Like `SetPosition` it puts every
    /// letter back in its place in the row.
    void SetSize(double size) { SetSize(size, size); }
    void SetSize(double size, double advance);
    /// Of the first letter's lower left corner on the screen.
    void SetPosition(Vec3 position);
    /// Degrees by which each letter turns about its own corner.
    void SetRotation(Vec3 degrees);
    void SetColor(Color color);
    void SetVisible(bool visible);
    /// See `host::Prop::setTypeName`.
    void SetTypeName(std::string_view name);

    std::string_view Text() const { return mText; }
    std::size_t Length() const { return mText.size(); }
    double Size() const { return mSize; }
    double Width() const { return mAdvance * static_cast<double>(Length()); }
    Vec3 Position() const { return mPosition; }
    bool IsVisible() const { return mVisible; }

    /// The prop of a letter, counted from 0.
    host::Prop& operator[](std::size_t index) { return mLetters.at(index); }
    const host::Prop& operator[](std::size_t index) const { return mLetters.at(index); }
    auto begin() { return mLetters.begin(); }
    auto end() { return begin() + std::ssize(mText); }
    auto begin() const { return mLetters.begin(); }
    auto end() const { return begin() + std::ssize(mText); }

private:
    void AddLetter(std::size_t index);
    void PlaceLetter(std::size_t index);

    const ZelFont* mFont = nullptr;
    host::Layer* mLayer = nullptr;
    std::string mText;
    /// Those beyond the text are spares.
    std::deque<host::Prop> mLetters;
    double mSize = 1.0;
    double mAdvance = 1.0;
    Vec3 mPosition;
    Vec3 mRotation;
    Color mColor = kWhite;
    bool mVisible = true;
    std::string_view mTypeName;
};

}  // namespace lumenfold
