/*
 * Makes mirror images of patterns and writes patterns as text. Places stay in radii of the ring
 * until the text is made, so mirroring them takes no more than a change of signs.
 */
#include "builder/patterns/Pattern.h"

#include <utility>

#include <fmt/core.h>

#include "base/Math.h"

namespace lumenfold::content {
namespace {

/// The ring's radius in the game's pattern units, which are wider than they are high.
constexpr Vec2 kRingInPatternUnits{0.35 / 1.125, 0.35 / 0.75};
// Goes with the four decimals in the format of `placeText`; change both together.
constexpr int kDecimals = 4;

Vec2 scaled(Vec2 point, Vec2 factors) {
    return {point.x * factors.x, point.y * factors.y};
}

// With 16 sectors, left-right takes sector 3 to (24 - 3) % 16 = 5, top-bottom to (32 - 3) % 16 =
// 13, and both to (32 - 21) % 16 = 11. The extra turns keep the remainder from going negative.
int mirroredSector(int sector, Vec2 signs) {
    constexpr int kFullTurn = Pattern::kNumSectors;
    const int flipped = signs.x < 0.0 ? kFullTurn + kFullTurn / 2 - sector : sector;
    return (signs.y < 0.0 ? 2 * kFullTurn - flipped : flipped) % kFullTurn;
}

std::string placeText(Vec2 place) {
    const Vec2 units = scaled(place, kRingInPatternUnits);
    // Rounding first keeps the sign off a zero.
    return fmt::format("{:7.4f} {:7.4f}", Math::round(units.x, kDecimals),
                       Math::round(units.y, kDecimals));
}

}  // namespace

// Works on a copy, so the original can be mirrored again. Length, delays and lifetimes carry over
// unchanged.
Pattern Pattern::mirrored(std::string newName, Vec2 signs) const {
    Pattern image{.name = std::move(newName), .length = length, .records = records};
    for (Record& record : image.records) {
        if (record.kind == BitTypeSlice) {
            record.sector = mirroredSector(record.sector, signs);
        } else {
            record.start = scaled(record.start, signs);
            record.destination = scaled(record.destination, signs);
        }
    }
    return image;
}

std::string Pattern::text() const {
    std::string lines = fmt::format("{:.2f}\n", length);
    for (const Record& record : records) {
        // Notes and slices share the same columns; fields that a kind doesn't use are written with
        // whatever they hold, by default zero.
        lines += fmt::format("{} {:2}  {:.2f}  {}  {}  0  {:.2f}\n", static_cast<int>(record.kind),
                             record.sector, record.delay, placeText(record.start),
                             placeText(record.destination), record.lifetime);
    }
    return lines;
}

}  // namespace lumenfold::content
