/*
 * Holds the records of the running pattern that are still to fire, together with the pattern's
 * clock. `LoadPattern` turns a pattern file into slots, with times scaled by the game speed, and
 * the other methods then adjust what waits there. Counting the slots down and firing them is left
 * to the callers. Since loading does not empty the slots, `ResetQueue` belongs before it.
 */
#include "game/play/patterns/PatternQueue.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Random.h"
#include "game/play/patterns/PatternSets.h"
#include "host/core/Files.h"
#include "library/assets/File.h"

namespace lumenfold {
namespace {

/// Longer than any player takes to learn a pattern.
constexpr double kLongPatternTime = 999.0;
/// The player has two cursors.
constexpr int kMaxInputsPerNote = 2;

}  // namespace

bool PatternQueue::LoadPattern(std::string_view stem, const GameSpeed& speed) {
    mStem = stem;
    const std::string path = mFile.getDataPath(PatternPath(stem));
    const Result<PatternFile> file = ReadFile(path);

    // Set before the records are stored, because `Store` uses it as their entering time.
    mPatternStep = speed.PatternStep();
    // A length of 8 at speed 2 with a step of 1 gives 8 / 2 + 1 = 5 seconds. Without a file just
    // the step remains, so the clock still has a duration to divide by.
    const double length = (file ? file->Length() : 0.0) / speed.mPatternSpeed + mPatternStep;
    SetClock(length, length);
    if (!file) {
        mLog.Trace(TT_Error, fmt::format("Failed to load pattern at {}: {}", path, file.reason()));
        return false;
    }
    if (file->IsCutShort()) {
        mLog.Trace(TT_Warning, fmt::format("The pattern at {} is cut short", path));
    }

    // The slot iterator is not checked: the array has `PatternFile::kMaxRecords` slots, and the
    // records must not exceed that number.
    auto slot = mBitQueue.begin();
    for (const PatternRecord& record : file->Records()) {
        Store(*slot++, record, speed.mPatternSpeed);
    }
    return true;
}

Result<PatternFile> PatternQueue::ReadFile(const std::string& path) const {
    const Result<std::string> text = mFile.files().read(path);
    return text ? PatternFile::Parse(*text) : text.failure();
}

// Higher speed shortens both times: a delay of 4 at speed 2 fires after 2 seconds. The entering
// time is already in seconds and is not divided again.
void PatternQueue::Store(BitQueueSlot& slot, const PatternRecord& record, double speed) const {
    const double delay = record.delay / speed;
    const double lifetime = record.lifetime / speed;
    if (record.kind == BitTypeSlice) {
        slot.SetSlice(record.sector, delay, lifetime);
    } else if (record.start != record.destination) {
        slot.SetMoving(record.kind, delay, record.start, record.destination, lifetime,
                       mPatternStep);
    } else {
        slot.Set(record.kind, delay, record.start, lifetime, mPatternStep);
    }
}

void PatternQueue::ResetQueue() {
    for (BitQueueSlot& slot : mBitQueue) {
        slot.mEnabled = false;
    }
}

// The budget is raised to one input per note if there are fewer. With 5 inputs for 3 notes, the
// first may take min(5 - 2, 2) = 2; if it takes 1, the second may again take 2, and the last gets
// min(2, 2) = 2. Had the second taken 1, the last would still get 2 and one input would go
// undealt.
void PatternQueue::ConfigPatternForPoint(int numInputs, Random& random) {
    int notesLeft = static_cast<int>(std::ranges::count_if(mBitQueue, &BitQueueSlot::mEnabled));
    int budget = std::max(numInputs, notesLeft);
    for (BitQueueSlot& slot : mBitQueue) {
        if (!slot.mEnabled) {
            continue;
        }
        // One input is kept back for each of the later notes.
        --notesLeft;
        const int most = std::min(budget - notesLeft, kMaxInputsPerNote);
        slot.mOrientation = notesLeft == 0 ? most : random.between(1, most);
        budget -= slot.mOrientation;
    }
}

// Lifetimes grow but delays do not, so the notes appear when they would have and then stay.
void PatternQueue::MakePatternLong() {
    SetClock(mNewBitTimer + kLongPatternTime, mNewBitDuration + kLongPatternTime);
    for (BitQueueSlot& slot : mBitQueue) {
        if (slot.mEnabled) {
            slot.mLifetime += kLongPatternTime;
        }
    }
}

// Time left and duration grow alike, so 3 of 9 seconds delayed by 1 becomes 4 of 10. Notes already
// on the screen are not touched.
void PatternQueue::DelayPattern(double duration) {
    SetClock(mNewBitTimer + duration, mNewBitDuration + duration);
    for (BitQueueSlot& slot : mBitQueue) {
        if (slot.mEnabled) {
            slot.mBitDelay += duration;
        }
    }
}

void PatternQueue::SetClock(double timeLeft, double duration) {
    mNewBitTimer = timeLeft;
    mNewBitDuration = duration;
}

}  // namespace lumenfold
