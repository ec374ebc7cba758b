#pragma once

// The kinds and states of what is played with: notes, patterns and charges.

namespace lumenfold {

/// The kinds of note, by the numbers that pattern files give them. Those below `BitTypePoint` have
/// the standard size.
enum class BitType {
    BitTypeGood = 0,
    /// A scratch.
    BitTypeBad = 1,
    BitTypeHold = 2,
    BitTypePoint = 3,
    /// A note that has been struck.
    BitTypeFreeze = 4,
    /// A note of a perfect pattern's fanfare.
    BitTypeFanFare = 5,
    /// A wedge to be cut.
    BitTypeSlice = 6,
};
using enum BitType;

/// The types below `PatternTypePointHoriz` are played with the beam.
enum class PatternType {
    PatternTypeIntro,
    PatternTypeStandard,
    PatternTypeBonus,
    PatternTypeFullMix,
    PatternTypeLearnThrow,
    PatternTypeLearnHold,
    PatternTypePointHoriz,
    PatternTypePointVert,
    PatternTypePointBoth,
    /// Played neither with the beam nor with the inputs.
    PatternTypeComplete,
};
using enum PatternType;

enum class PatternState { PatternStateStandard, PatternStateFanfare, PatternStateFail };
using enum PatternState;

enum class ChargeState {
    /// Following its input.
    ChargeStateActive,
    /// Waiting to activate while its input is held.
    ChargeStateDisabled,
    /// Its input is released, and it was not thrown.
    ChargeStateNoInput,
    /// Spinning around the ring after a flick.
    ChargeStateThrown,
};
using enum ChargeState;

}  // namespace lumenfold
