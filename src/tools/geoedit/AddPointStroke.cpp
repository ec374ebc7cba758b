/*
 * Puts a preview point into the geometry itself while the pointer drags. The preview has to be
 * gone before the real point is requested, because the segment's address is that of the ring
 * without it.
 */
#include "tools/geoedit/AddPointStroke.h"

namespace lumenfold::tools {

AddPointStroke::AddPointStroke(const Dependencies& uses, PointIndex segmentIndex, Vec2 pointer)
    : Stroke(uses),
      _segmentIndex(segmentIndex),
      _pointIndex(mUses.geo.insertPoint(segmentIndex, pointer)) {}

bool AddPointStroke::complete(Vec2 pointer) {
    update(pointer);
    const bool isValid = !mUses.marks.isErrorPoint(_pointIndex);
    // This clears the mark, so it has to be read first.
    cancel();
    if (isValid) {
        mUses.geo.requestInsertPoint(mUses.editor, _segmentIndex, pointer);
    }
    return isValid;
}

void AddPointStroke::cancel() {
    mUses.geo.removePoint(_pointIndex);
    mUses.marks.removeErrorPoint(_pointIndex);
}

}  // namespace lumenfold::tools
