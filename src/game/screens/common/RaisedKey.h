#pragma once

#include <optional>
#include <string_view>

#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// A word that looks like a key: its face stands off a faint shadow, and the two close up while
/// the key is held.
class RaisedKey {
public:
    /// The side to which the face stands off, besides upward. The shadow falls the other way.
    enum class Lean { Left = -1, Right = 1 };

    struct Relief {
        /// How far face and shadow each lie from the key's place, on either axis.
        double offset = 0.0;
        Lean lean = Lean::Right;
        double faceZ = kScreenPropZ;
        double shadowZ = 0.0;
        /// The ring's colour unless one is given.
        std::optional<Color> shadowColor{};
    };

    explicit RaisedKey(const Lettering& lettering) : mLettering(lettering) {}

    /// Puts the key on the UI layer, white and flat, with its lower left corner at `place`.
    void Create(std::string_view text, double letterSize, Vec2 place);
    void Destroy();
    /// The key lies flat until the next `Raise`.
    void Place(double letterSize, Vec2 place);
    /// Parts face and shadow, and colours the shadow.
    void Raise(const Relief& relief, double shadowOpacity = 1.0);
    void SetVisible(bool visible);

    /// For a face that is not to be white.
    BlockWord& Face() { return mFace; }
    double LetterSize() const { return mFace.Size(); }

    /// The offset of the keys under a page of text.
    static constexpr double PageKeyOffset(double letterSize, bool isHeld) {
        return letterSize * (isHeld ? 0.15 : 0.25);
    }

private:
    Lettering mLettering;
    BlockWord mShadow;
    BlockWord mFace;
    Vec2 mPlace;
};

}  // namespace lumenfold
