/*
 * Draws a key as the same word twice, a face and a shadow, moved apart in opposite directions.
 * `Create` writes both words and lays them flat, `Place` sets the point they share, and `Raise`
 * parts them round it.
 */
#include "game/screens/common/RaisedKey.h"

namespace lumenfold {
namespace {

constexpr double kShadowAlpha = 0.25;

}  // namespace

void RaisedKey::Create(std::string_view text, double letterSize, Vec2 place) {
    for (BlockWord* word : {&mShadow, &mFace}) {
        mLettering.Write(*word, text);
        word->SetColor(kWhite);
        word->SetVisible(true);
    }
    Place(letterSize, place);
}

void RaisedKey::Destroy() {
    mShadow.Clear();
    mFace.Clear();
}

void RaisedKey::Place(double letterSize, Vec2 place) {
    mPlace = place;
    for (BlockWord* word : {&mShadow, &mFace}) {
        word->SetSize(letterSize);
        word->SetPosition({place, kScreenPropZ});
    }
}

void RaisedKey::Raise(const Relief& relief, double shadowOpacity) {
    // The lean's value serves as the sign of x, and -1 in y is upward. With a right lean and an
    // offset of 2, the face moves by (2, -2) and the shadow by (-2, 2). Both start from `mPlace`,
    // not from where they stand, so repeated calls do not add up.
    const Vec2 towardFace = Vec2{static_cast<double>(relief.lean), -1.0} * relief.offset;
    mFace.SetPosition({mPlace + towardFace, relief.faceZ});
    mShadow.SetPosition({mPlace - towardFace, relief.shadowZ});
    const Color shadow = relief.shadowColor.value_or(mLettering.constants.Color1);
    mShadow.SetColor(shadow.withAlpha(kShadowAlpha * shadowOpacity));
}

void RaisedKey::SetVisible(bool visible) {
    mShadow.SetVisible(visible);
    mFace.SetVisible(visible);
}

}  // namespace lumenfold
