/*
 * Checks the order and the random draws by which the next pattern is chosen, and the tutorials
 * that some choices bring. A pick carries the stem, an optional type to go on with, and settings
 * such as the delay and the number of touches. The choice reads the level from the shared
 * constants and writes the throw's unlocking back to them, and it arms the tutorial cue, which
 * then counts down through its own updates. Random draws are repeated many times, so that a rare
 * wrong one has a chance to show.
 */
#include "game/play/patterns/PatternChoice.h"

#include <set>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "game/Constants.h"
#include "game/play/patterns/PatternCatalog.h"
#include "game/play/patterns/TutorialCue.h"

namespace lumenfold {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class PatternChoiceTest : public testing::Test {
protected:
    /// Follows a sequence into the type that comes after it.
    std::vector<std::string> Stems(PatternType type, int count, double playTime = 0.0) {
        // When a pick names no next type, the current one is kept, so a long count can run from
        // one type into another. The last pick stays in mLast for checks on its other fields.
        std::vector<std::string> stems;
        while (count-- > 0) {
            mLast = mChoice.Pick(type, playTime).value();
            stems.emplace_back(mLast.stem);
            type = mLast.nextType.value_or(type);
        }
        return stems;
    }

    Constants mConstants;
    Random mRandom{3};
    TutorialCue mTutorial;
    // This is built from references to the three members above, so it must be declared after them.
    PatternChoice mChoice{mConstants, mRandom, mTutorial};
    PatternPick mLast;
};

TEST_F(PatternChoiceTest, TheIntroIsElevenPatternsAndBringsTheScratchTutorialWithItsFifth) {
    EXPECT_THAT(Stems(PatternTypeIntro, 4),
                ElementsAre("intro_start", "intro0", "intro1", "intro2"));
    EXPECT_TRUE(mLast.madeLong);
    // Four patterns in, the cue is not yet armed, so even a scratch brings no tutorial.
    mTutorial.OnBeamNoteFired(BitTypeBad, 1.0);
    mTutorial.Update(1.0);
    EXPECT_FALSE(mTutorial.TakeDue());

    const auto moving = StartsWith("intro4");
    EXPECT_THAT(Stems(PatternTypeIntro, 7),
                ElementsAre(AnyOf("intro3a", "intro3b"), moving, moving, moving, moving, "intro5",
                            StartsWith("intro6")));
    EXPECT_EQ(mLast.nextType, PatternTypeStandard);

    // The good note does not start the countdown. The scratch does, and its tutorial falls due
    // between 0.3 and 0.4 s later.
    mTutorial.OnBeamNoteFired(BitTypeGood, 0.1);
    mTutorial.OnBeamNoteFired(BitTypeBad, 1.0);
    mTutorial.Update(0.3);
    EXPECT_FALSE(mTutorial.TakeDue());
    mTutorial.Update(0.1);
    EXPECT_EQ(mTutorial.TakeDue(), mTutorialTypeBad);
    EXPECT_FALSE(mTutorial.TakeDue());
}

TEST_F(PatternChoiceTest, TheFlickTutorialComesEvenIfItsCountdownLandsOnZero) {
    EXPECT_THAT(Stems(PatternTypeLearnThrow, 1), ElementsAre("throw0"));
    EXPECT_EQ(mLast.delay, 3.0);
    mTutorial.Update(2.0);
    EXPECT_FALSE(mTutorial.TakeDue());
    // Both 2.0 and 0.5 are exact in binary, so the countdown reaches exactly zero here rather than
    // slipping just below it.
    mTutorial.Update(0.5);
    EXPECT_EQ(mTutorial.TakeDue(), mTutorialTypeThrow);
}

TEST_F(PatternChoiceTest, AChorusOpensWithItsFirstPatternAndCycles) {
    mConstants.CurrentGameLevel = Constants::PointHorizLevel;
    EXPECT_THAT(Stems(PatternTypeBonus, 3), ElementsAre("circle_cw", "circle_ccw", "circle_cw"));

    mConstants.CurrentGameLevel = Constants::NumGameLevels;
    mChoice.RestartBonus();
    std::string letters;
    for (const std::string& stem : Stems(PatternTypeBonus, 11)) {
        letters += stem.back();
    }
    // The last letters of the nine stems spell a word, so 11 picks give it once and then its first
    // two letters again.
    EXPECT_EQ(letters, "lumenfoldlu");
}

TEST_F(PatternChoiceTest, ADrawAvoidsTheLastIndexEvenOfAnotherSet) {
    for (int trial = 0; trial < 200; ++trial) {
        mChoice.RestartBonus();
        // The chorus opens at index 0, which becomes the last index drawn. The standard set must
        // then avoid its own first pattern, although that is a different one.
        Stems(PatternTypeBonus, 1);
        const std::vector<std::string> stems = Stems(PatternTypeStandard, 2);
        EXPECT_NE(stems[0], PatternSets::Standard(1).front());
        EXPECT_NE(stems[0], stems[1]);
    }
}

TEST_F(PatternChoiceTest, FullMixGoesByHalfOpenBandsAndUnlocksTheThrow) {
    // The band that holds this pattern ends just before 30 s: 29.9 is still inside, and 30.0
    // belongs to the next.
    EXPECT_THAT(Stems(PatternTypeFullMix, 200, 29.9), Contains("intro6c"));
    EXPECT_THAT(Stems(PatternTypeFullMix, 200, 30.0), testing::Not(Contains("intro6c")));
    Stems(PatternTypeFullMix, 1, 179.9);
    EXPECT_FALSE(mConstants.ThrowUnlocked);
    Stems(PatternTypeFullMix, 1, 180.0);
    EXPECT_TRUE(mConstants.ThrowUnlocked);
}

TEST_F(PatternChoiceTest, OnlyTheFirstPointLevelTeaches) {
    // The number of touches grows to three and stays there, and the fourth pick is an ordinary
    // pattern that is not made long.
    for (const int touches : {1, 2, 3, 3}) {
        Stems(PatternTypePointHoriz, 1);
        EXPECT_EQ(mLast.touches, touches);
        EXPECT_EQ(mLast.madeLong, !mLast.stem.starts_with("point_still"));
    }
    EXPECT_THAT(std::string(mLast.stem), StartsWith("point_still"));
    mChoice.RestartSequence();
    EXPECT_THAT(Stems(PatternTypePointVert, 1),
                ElementsAre(AnyOf(StartsWith("point_move"), StartsWith("point_short"))));
}

TEST_F(PatternChoiceTest, TheCatalogListsJustWhatEachSectionOfEachLevelBringsUp) {
    const std::vector<PatternUse> uses = ListPatternUses();
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        mConstants.CurrentGameLevel = level;
        // On the first level the verse starts with the intro, which is 11 patterns long. The other
        // 19 of the 30 picks run on into the standard set, so the catalog must list those under
        // the verse too.
        const std::pair<PatternSection, PatternType> sections[] = {
            {PatternSection::Verse, level == 1 ? PatternTypeIntro : PatternSets::VerseType(level)},
            {PatternSection::Build, PatternTypeStandard},
            {PatternSection::Chorus, PatternTypeBonus}};
        for (const auto& [section, type] : sections) {
            std::set<std::string> picked;
            for (int game = 0; game < 30; ++game) {
                mChoice.RestartSequence();
                const std::vector<std::string> stems = Stems(type, 30);
                picked.insert(stems.begin(), stems.end());
            }
            std::set<std::string> listed;
            for (const PatternUse& use : uses) {
                if (use.level == level && use.section == section) {
                    listed.emplace(use.stem);
                }
            }
            // The sets must be equal, so a pattern that is listed but not drawn fails as surely as
            // one that is drawn but not listed.
            EXPECT_EQ(listed, picked) << "level " << level;
        }
    }
}

}  // namespace
}  // namespace lumenfold
