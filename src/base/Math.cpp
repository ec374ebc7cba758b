/*
 * Holds the numeric helpers that are not defined inline: rounding to decimals, the angle between
 * vectors and arithmetic on spans in place.
 */
#include "base/Math.h"

#include <stdexcept>

namespace lumenfold::Math {

double round(double value, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    // Halves still move up: with one decimal place, 1.25 becomes 12.5, then 13, then 1.3, while
    // -1.25 gives -1.2.
    return round(value * scale) / scale;
}

double getAngleBetween(Vec2 first, Vec2 second) {
    return toDegrees(normalize(second).angle() - normalize(first).angle());
}

std::span<double> scaleValueTable(std::span<double> values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return values;
}

std::span<double> addValueTables(std::span<double> values, std::span<const double> addends) {
    accumulate(values, addends, 1.0);
    return values;
}

void accumulate(std::span<double> values, std::span<const double> addends, double weight) {
    // Checked before the first write, so a refused call leaves `values` unchanged. Surplus addends
    // are ignored.
    if (addends.size() < values.size()) {
        throw std::logic_error("fewer addends than values");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] += addends[i] * weight;
    }
}

}  // namespace lumenfold::Math
