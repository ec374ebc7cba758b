#include "tools/geoedit/MovePointStroke.h"

namespace lumenfold::tools {

MovePointStroke::MovePointStroke(const Dependencies& uses, PointIndex pointIndex, Vec2 pointer)
    : Stroke(uses),
      _pointIndex(pointIndex),
      _start(pointer),
      _startPoint(mUses.geo.getPoint(pointIndex)) {}

void MovePointStroke::update(Vec2 pointer) {
    previewPoint(_pointIndex, _startPoint + (pointer - _start));
}

bool MovePointStroke::complete(Vec2 pointer) {
    update(pointer);
    if (mUses.marks.isErrorPoint(_pointIndex)) {
        cancel();
        return false;
    }
    mUses.geo.requestModifyPoint(mUses.editor, _pointIndex, mUses.geo.getPoint(_pointIndex));
    return true;
}

void MovePointStroke::cancel() {
    mUses.geo.setPoint(_pointIndex, _startPoint);
    mUses.marks.removeErrorPoint(_pointIndex);
}

}  // namespace lumenfold::tools
