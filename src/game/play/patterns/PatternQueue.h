#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/play/patterns/BitQueueSlot.h"
#include "game/play/patterns/GameSpeed.h"
#include "game/play/patterns/PatternFile.h"

namespace lumenfold {

class Log;
class Random;
namespace CVCommon {
class File;
}

/// The running pattern: the records that have yet to fire, in the order of its file, and its clock.
class PatternQueue {
public:
    static constexpr std::size_t mNumBitQueueSlots = PatternFile::kMaxRecords;

    PatternQueue(const CVCommon::File& file, const Log& log) : mFile(file), mLog(log) {}

    /// Reads the file of that stem into the first slots and starts the clock. A file that is
    /// missing or malformed gives an error line and false, and counts as a pattern of no length.
    bool LoadPattern(std::string_view stem, const GameSpeed& speed);
    /// Drops the records that have not fired.
    void ResetQueue();

    /// Deals `numInputs` at random among the waiting records, one or two to each.
    void ConfigPatternForPoint(int numInputs, Random& random);
    /// Lets the pattern wait for the player: the clock and every waiting record last 999 s longer.
    void MakePatternLong();
    /// The pattern's end and every waiting record come `duration` seconds later.
    void DelayPattern(double duration);

    /// Sets the clock to `timeLeft` out of `duration`.
    void SetClock(double timeLeft, double duration);
    /// Ends the pattern at the next update.
    void ClearBitTimer() { SetClock(0.0, 1.0); }
    void RunClock(double step) { mNewBitTimer -= step; }
    /// Below zero once the pattern is over.
    double TimeLeft() const { return mNewBitTimer; }
    double Duration() const { return mNewBitDuration; }

    std::span<BitQueueSlot> Slots() { return mBitQueue; }
    std::span<const BitQueueSlot> Slots() const { return mBitQueue; }
    /// Of the file asked for last; empty before the first.
    const std::string& Stem() const { return mStem; }

private:
    Result<PatternFile> ReadFile(const std::string& path) const;
    void Store(BitQueueSlot& slot, const PatternRecord& record, double speed) const;

    const CVCommon::File& mFile;
    const Log& mLog;

    std::array<BitQueueSlot, mNumBitQueueSlots> mBitQueue{};
    std::string mStem;
    /// The entering time of this pattern's notes.
    double mPatternStep = 1.0;
    double mNewBitTimer = 0.0;
    double mNewBitDuration = 1.0;
};

}  // namespace lumenfold
