#pragma once

#include <memory>

#include "library/extras/dialogue/Sequence.h"

namespace lumenfold::CVCommon {

/// Plays conversations between portraits in the bottom corners of a viewport.
class TalkingHeads {
public:
    explicit TalkingHeads(const Sequence::Dependencies& uses) : mUses(uses) {}

    /// The conversation begins with its task's first turn. Dropping it ends it at once.
    [[nodiscard]] std::unique_ptr<Sequence> doSequence(SequenceData sequenceData,
                                                       const Sequence::Staging& staging) const {
        auto sequence = std::make_unique<Sequence>(mUses, std::move(sequenceData), staging);
        sequence->start();
        return sequence;
    }

private:
    Sequence::Dependencies mUses;
};

}  // namespace lumenfold::CVCommon
