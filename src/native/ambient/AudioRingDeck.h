#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "host/render/Deck.h"

namespace lumenfold::host {
class Texture;
}

namespace lumenfold::native {

/// The music's spectrum as textured bars that stand outward from a ring. The four quarters of the
/// ring mirror each other; without an offset the bass is at the top and at the bottom.
class AudioRingDeck final : public host::Deck {
public:
    static constexpr std::size_t kBarsPerQuarter = 16;

    /// `spectrum` holds 64 levels from low to high frequency, and is read anew by every `Update`.
    explicit AudioRingDeck(const std::vector<double>& spectrum) : mSpectrum(spectrum) {}

    void SetTexture(std::shared_ptr<host::Texture> texture) { mTexture = std::move(texture); }
    /// The ring's centre lies at (width / 2, -height / 2), and the bars grow with the height.
    void SetDimensions(double width, double height, double ringRadius);
    /// In turns, from +x toward +y.
    void SetRingOffset(double turns) { mRingOffset = turns; }
    /// A factor of the bars' lengths.
    void SetScale(double scale) { mScale = scale; }
    /// The longest that a bar may be.
    void SetMaxScale(double length) { mMaxScale = length; }
    void SetColor(Color color) { mColor = color; }

    /// Bars leap up to the level of their bands, and sink back over a few updates.
    void Update();

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;

    double ringOffset() const { return mRingOffset; }
    double scale() const { return mScale; }
    double maxScale() const { return mMaxScale; }
    Color color() const { return mColor; }
    /// Of a bar of each quarter, counted from 0 at the bass.
    double barLength(std::size_t bar) const;

private:
    const std::vector<double>& mSpectrum;
    std::shared_ptr<host::Texture> mTexture;
    std::array<double, kBarsPerQuarter> mLevels{};
    Vec2 mArea;
    double mRingRadius = 0.0;
    double mRingOffset = 0.0;
    double mScale = 1.0;
    double mMaxScale = 1000.0;
    Color mColor = kWhite;
};

}  // namespace lumenfold::native
