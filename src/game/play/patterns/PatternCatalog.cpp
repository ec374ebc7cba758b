/*
 * Walks through the levels and then the full mix bands, and writes down each pattern that could
 * come up, with its section and speed range. A single PatternUse serves as a template: the level
 * and band functions fill in its context, and the Add overloads stamp it with one stem after
 * another. Nothing is drawn at random; every variation of a step is listed.
 */
#include "game/play/patterns/PatternCatalog.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/play/patterns/PatternSets.h"

namespace lumenfold {
namespace {

using Uses = std::vector<PatternUse>;

/// Adds each pattern of `set` as a variation of `use`, unless it is listed already.
void Add(Uses& uses, PatternUse use, PatternSet set) {
    for (const std::string_view stem : set) {
        use.stem = stem;
        // Type, length flag and speeds are not compared, so the first entry wins. A stem that is
        // both a lesson and a standard pattern of the same verse keeps the lesson's type, because
        // lessons are added first.
        const auto isSame = [&](const PatternUse& other) {
            return other.stem == stem && other.level == use.level && other.section == use.section &&
                   other.playTime == use.playTime;
        };
        if (std::ranges::none_of(uses, isSame)) {
            uses.push_back(use);
        }
    }
}

void Add(Uses& uses, PatternUse use, PatternSequence sequence) {
    for (const SequenceStep& step : sequence) {
        use.madeLong = step.madeLong;
        Add(uses, use, step.patterns);
    }
}

void AddVerse(Uses& uses, PatternUse use) {
    // Level 1 is set to the intro here without asking VerseType.
    use.type = use.level == 1 ? PatternTypeIntro : PatternSets::VerseType(use.level);
    switch (use.type) {
        case PatternTypePointHoriz:
            Add(uses, use, PatternSets::LearnPoint());
            Add(uses, use, PatternSets::StillPoints());
            // Point verses end here, without standard patterns, whereas the intro and the hold and
            // throw lessons go on to them below.
            return;
        case PatternTypePointVert:
        case PatternTypePointBoth:
            Add(uses, use, PatternSets::MovingPoints());
            return;
        case PatternTypeIntro:
            Add(uses, use, PatternSets::Intro());
            break;
        case PatternTypeLearnHold:
            Add(uses, use, PatternSets::LearnHold());
            break;
        case PatternTypeLearnThrow:
            Add(uses, use, PatternSets::LearnThrow());
            break;
        default:
            break;
    }
    use.type = PatternTypeStandard;
    Add(uses, use, PatternSets::Standard(use.level));
}

void AddLevel(Uses& uses, int level) {
    PatternUse use{.stem = {},
                   .level = level,
                   .throwUnlocked = level >= Constants::ThrowTutorialLevel,
                   .slowest = GameSpeed::ForLevel(level, 0.0),
                   .fastest = GameSpeed::ForLevel(level, 0.0)};
    // AddVerse changes its own copy, so the type here is still standard when the build is listed.
    AddVerse(uses, use);

    use.section = PatternSection::Build;
    // The build rises with the music from intensity 0 to 1: on level 3, from speed 1.2 to 1.7. The
    // verse above stays at the calm speed.
    use.fastest = GameSpeed::ForLevel(level, 1.0);
    Add(uses, use, PatternSets::Standard(level));

    // The first pattern of a chorus is loaded at the speed with which the build ended.
    use.section = PatternSection::Chorus;
    use.type = PatternTypeBonus;
    Add(uses, use, PatternSets::Bonus(level));
}

void AddFullMix(Uses& uses) {
    PatternUse use{.stem = {}, .section = PatternSection::FullMix, .type = PatternTypeFullMix};
    const std::span<const FullMixBand> bands = PatternSets::FullMixBands();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double end = i + 1 < bands.size() ? bands[i + 1].from : GameSpeed::kFullMixRampTime;
        use.playTime = bands[i].from;
        // Once a band unlocks the throw, it stays unlocked for all later bands.
        use.throwUnlocked = use.throwUnlocked || bands[i].unlocksThrow;
        // Speed only rises with play time, so a band is slowest at its own start and fastest where
        // the next one begins.
        use.slowest = GameSpeed::ForFullMix(use.playTime);
        use.fastest = GameSpeed::ForFullMix(end);
        Add(uses, use, bands[i].patterns);
    }
}

}  // namespace

std::vector<PatternUse> ListPatternUses() {
    Uses uses;
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        AddLevel(uses, level);
    }
    AddFullMix(uses);
    return uses;
}

}  // namespace lumenfold
