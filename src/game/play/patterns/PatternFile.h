#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/Result.h"
#include "base/Vec2.h"
#include "game/PlayKinds.h"

namespace lumenfold {

/// One note or slice of a pattern. Times are seconds at pattern speed 1.
struct PatternRecord {
    /// Good, bad, hold or slice.
    BitType kind = BitTypeGood;
    /// The direction of a slice, from 0 to 15.
    int sector = 0;
    /// From the start of the pattern.
    double delay = 0.0;
    /// In pattern units; see `PatternToWorld`.
    Vec2 start;
    Vec2 destination;
    /// From the moment that the note has entered. Always positive.
    double lifetime = 0.0;
};

/// The content of a pattern file: numbers between white space. The first is the pattern's length.
/// Records of nine follow: kind, sector, delay, start x and y, destination x and y, a speed that
/// is not used, and lifetime.
class PatternFile {
public:
    static constexpr std::size_t kMaxRecords = 15;

    /// A record that the end of the text cuts short is dropped. Any other flaw fails the file.
    static Result<PatternFile> Parse(std::string_view text);

    /// Seconds at pattern speed 1.
    double Length() const { return mLength; }
    std::span<const PatternRecord> Records() const { return {mRecords.data(), mNumRecords}; }
    /// Whether a record was dropped.
    bool IsCutShort() const { return mIsCutShort; }

private:
    double mLength = 0.0;
    std::array<PatternRecord, kMaxRecords> mRecords{};
    std::size_t mNumRecords = 0;
    bool mIsCutShort = false;
};

}  // namespace lumenfold
