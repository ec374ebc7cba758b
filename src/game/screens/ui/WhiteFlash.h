#pragma once

namespace lumenfold {

namespace host {
class Canvas;
}

struct Constants;

/// White over the whole drawing area, which fades.
class WhiteFlash {
public:
    explicit WhiteFlash(const Constants& constants) : mConstants(constants) {}

    /// `rate` is the alpha that it loses each second.
    void Start(double rate);
    void Update();
    void Draw(host::Canvas& canvas) const;

private:
    const Constants& mConstants;
    double mWhiteOverlayAlpha = 0.0;
    double mWhiteOverlayInc = 255.0;
};

}  // namespace lumenfold
