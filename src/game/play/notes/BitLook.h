#pragma once

#include "base/Color.h"
#include "base/Vec3.h"
#include "game/PlayKinds.h"

namespace lumenfold {

struct Constants;
class Random;
namespace native {
class ShapeProp;
}

/// The measures of a note, in world units.
struct BitSize {
    double mWidth = 0.0;
    /// The radius of most of its shapes.
    double mHalfWidth = 0.0;
    /// The thickness of its rings.
    double mOutline = 0.0;

    static constexpr BitSize OfWidth(double width) { return {width, width / 2.0, width / 8.0}; }
};

/// How a note looks: four shapes of the notes' batch, restyled in place from the palette and the
/// pen width. The secondary lies over the primary, and only point notes use the two marks.
class BitLook {
public:
    static constexpr int kShapesPerBit = 4;

    /// Takes and hides the shapes of the note with that id, counted from 1.
    BitLook(const Constants& constants, Random& jitter, native::ShapeProp& batch, int id);

    // ---- The moments of a note's life

    void Enter(BitType kind, const BitSize& size);
    void EnterMenu();
    /// The outline draws itself in, clockwise from the top, as `progress` goes from 0 to 1.
    void ShowEntering(double progress);
    void GoLive(BitType kind, int pointCount);
    void Freeze();
    void TurnToStar();
    void Hide();

    /// Makes both main shapes the plain outline of that size.
    void Resize(const BitSize& size);
    void Place(Vec3 position, const BitSize& size, int pointCount);

    // ---- The look of each kind, set on every pass

    void UpdateGoodType(const BitSize& size, bool entering);
    void UpdateBadType(const BitSize& size, bool entering);
    /// `held` is the share of the hold that is done.
    void UpdateHoldType(const BitSize& size, bool entering, double held);
    void UpdatePointType(const BitSize& size, bool entering);
    void UpdateFreezeType(const BitSize& size);
    void UpdateFanFareType(const BitSize& size, double progress);

    struct MenuItem {
        bool entering = false;
        /// The share of the entering that is still to come.
        double enterLeft = 0.0;
        bool touched = false;
        double held = 0.0;
        bool isFirst = false;
    };
    /// Goes over the look of a hold note.
    void ShowMenuItem(const BitSize& size, const MenuItem& item);

private:
    /// The batch, with that shape selected.
    native::ShapeProp& Select(int index);
    void Paint(int index, double inner, double outer, Color color);
    /// Cuts `gap` radians out of the secondary on either side of its top.
    void OpenRing(double gap);

    const Constants& mConstants;
    Random& mJitter;
    native::ShapeProp& mBatch;
    int mPrimaryPropIndex;
    int mSecondaryPropIndex;
    int mPointPropIndexA;
    int mPointPropIndexB;
};

}  // namespace lumenfold
