/*
 * Keeps at least one shape in the batch and the selection within it, so that the setters have a
 * shape to write to.
 */
#include "native/shapes/ShapeProp.h"

#include <algorithm>
#include <stdexcept>

namespace lumenfold::native {

void ShapeProp::SetNumShapes(int count) {
    mShapes.resize(static_cast<std::size_t>(std::max(count, 1)));
    // A smaller batch may have lost the selected shape; the first is always there.
    mSelected = 0;
}

void ShapeProp::SetBatchIndex(int index) {
    if (index < 1 || index > std::ssize(mShapes)) {
        throw std::logic_error("The batch has no shape of this index");
    }
    mSelected = static_cast<std::size_t>(index - 1);
}

void ShapeProp::SetRadii(double inner, double outer) {
    selected().innerRadius = std::max(inner, 0.0);
    selected().outerRadius = std::max(outer, 0.0);
}

void ShapeProp::SetArcRadians(double start, double end) {
    selected().arcStart = start;
    selected().arcEnd = end;
}

}  // namespace lumenfold::native
