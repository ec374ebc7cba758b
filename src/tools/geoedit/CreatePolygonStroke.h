#pragma once

#include <optional>

#include "tools/geoedit/Stroke.h"

namespace lumenfold::tools {

/// Drags out a square round the place of the press: a new polygon, or a hole in one.
class CreatePolygonStroke final : public Stroke {
public:
    /// Half the side of the square that a mere click makes.
    static constexpr double MIN_SIZE = 5.0;

    /// With `polyIndex` the square becomes a hole of that polygon.
    CreatePolygonStroke(const Dependencies& uses, int frame, Vec2 pointer,
                        std::optional<int> polyIndex = std::nullopt);

    void update(Vec2 pointer) override;
    bool complete(Vec2 pointer) override;
    void cancel() override;

private:
    CVCommon::Ring squareFor(Vec2 pointer) const;
    /// Marks the corners, and answers whether all are valid.
    bool _updateValid() const;

    Vec2 mStart;
    PointIndex mRing;
};

}  // namespace lumenfold::tools
