#pragma once

#include "tools/geoedit/Stroke.h"

namespace lumenfold::tools {

/// Splits a segment and drags the new point.
class AddPointStroke final : public Stroke {
public:
    AddPointStroke(const Dependencies& uses, PointIndex segmentIndex, Vec2 pointer);

    void update(Vec2 pointer) override { previewPoint(_pointIndex, pointer); }
    bool complete(Vec2 pointer) override;
    void cancel() override;

private:
    /// In the ring as it is without the preview.
    PointIndex _segmentIndex;
    PointIndex _pointIndex;
};

}  // namespace lumenfold::tools
