/*
 * Shows a text with one prop per character and reuses the props from text to text. The letters
 * below Length() are in the layer, the rest are spares outside it. Settings are stored as well as
 * applied, because AddLetter replays them on each prop that joins the layer.
 */
#include "game/scene/BlockWord.h"

#include <stdexcept>

#include "game/scene/ZelFont.h"
#include "host/render/Layer.h"

namespace lumenfold {

void BlockWord::Init(const ZelFont& font, host::Layer& layer, std::string_view text) {
    // Without this, letters kept from an earlier Init would stay in the old layer, since SetText
    // inserts only those beyond the old length.
    Clear();
    mFont = &font;
    mLayer = &layer;
    SetText(text);
}

void BlockWord::Reserve(std::size_t length) {
    mText.reserve(length);
    // Growing a deque at its end leaves the existing props where they are, so those in a layer do
    // not move.
    while (mLetters.size() < length) {
        mLetters.emplace_back();
    }
}

void BlockWord::SetText(std::string_view text) {
    if (mFont == nullptr && !text.empty()) {
        throw std::logic_error("A word needs its font before its text");
    }
    // Taken before the text changes: from 5 characters to 3, letters 3 and 4 leave the layer; from
    // 3 to 5, they join it.
    const std::size_t oldLength = Length();
    mText = text;
    Reserve(Length());
    for (std::size_t index = Length(); index < oldLength; ++index) {
        mLetters[index].removeFromLayer();
    }
    for (std::size_t index = oldLength; index < Length(); ++index) {
        AddLetter(index);
    }
    for (std::size_t index = 0; index < Length(); ++index) {
        mFont->SetGlyph(mLetters[index], mText[index]);
    }
}

void BlockWord::SetCharacter(std::size_t index, char character) {
    // Throws for an index beyond the text, so the unchecked access below cannot reach a spare.
    mText.at(index) = character;
    mFont->SetGlyph(mLetters[index], character);
}

void BlockWord::SetSize(double size, double advance) {
    mSize = size;
    mAdvance = advance;
    for (host::Prop& letter : *this) {
        ZelFont::SetLetterSize(letter, size);
    }
    SetPosition(mPosition);
}

void BlockWord::SetPosition(Vec3 position) {
    mPosition = position;
    for (std::size_t index = 0; index < Length(); ++index) {
        PlaceLetter(index);
    }
}

void BlockWord::SetRotation(Vec3 degrees) {
    mRotation = degrees;
    for (host::Prop& letter : *this) {
        letter.setRotation(degrees);
    }
}

void BlockWord::SetColor(Color color) {
    mColor = color;
    for (host::Prop& letter : *this) {
        letter.setColor(color);
    }
}

void BlockWord::SetVisible(bool visible) {
    mVisible = visible;
    for (host::Prop& letter : *this) {
        letter.setVisible(visible);
    }
}

void BlockWord::SetTypeName(std::string_view name) {
    // Only a view is kept for later letters, so the characters behind it must live on.
    mTypeName = name;
    for (host::Prop& letter : *this) {
        letter.setTypeName(name);
    }
}

void BlockWord::AddLetter(std::size_t index) {
    host::Prop& letter = mLetters[index];
    ZelFont::SetLetterSize(letter, mSize);
    PlaceLetter(index);
    letter.setRotation(mRotation);
    letter.setColor(mColor);
    letter.setVisible(mVisible);
    letter.setTypeName(mTypeName);
    mLayer->insertProp(letter);
}

void BlockWord::PlaceLetter(std::size_t index) {
    mLetters[index].setLocation(mPosition + Vec3(mAdvance * static_cast<double>(index), 0.0, 0.0));
}

}  // namespace lumenfold
