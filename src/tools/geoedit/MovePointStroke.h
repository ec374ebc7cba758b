#pragma once

#include "tools/geoedit/Stroke.h"

namespace lumenfold::tools {

/// Drags a point, which keeps its offset from the pointer.
class MovePointStroke final : public Stroke {
public:
    MovePointStroke(const Dependencies& uses, PointIndex pointIndex, Vec2 pointer);

    void update(Vec2 pointer) override;
    /// A valid point stays where it is, since the host's call will put it there too.
    bool complete(Vec2 pointer) override;
    void cancel() override;

private:
    PointIndex _pointIndex;
    /// The pointer and the point when the stroke began.
    Vec2 _start;
    Vec2 _startPoint;
};

}  // namespace lumenfold::tools
