/*
 * Checks the shipped pattern files against the rules of play, at each place where the game uses
 * them. ListPatternUses tells where a file is played, load() parses it, and Shown sorts its
 * records into lists that the rules go through. A rule is a plain function that takes a Shown and
 * returns whether it holds, so a new one needs only a function and a line in kRules. Further tests
 * compare the files with the uses, look at the patterns that introduce a kind of note, and measure
 * the layout of the menu pages.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "builder/Files.h"
#include "game/Constants.h"
#include "game/play/patterns/PatternCatalog.h"
#include "game/play/patterns/PatternFile.h"
#include "game/play/patterns/PatternMode.h"
#include "support/TestCore.h"

namespace lumenfold {
namespace {

// Lengths are in radii of the ring, and times in seconds at speed 1.
constexpr double kBeamReach = 0.9;
// About 0.107 radii.
constexpr double kHoldRadius = 0.0375 / 0.35;
constexpr double kPointRadius = 0.35;
// Half the width and half the height of a 16:9 field, measured from its middle: about 2.54 by
// 1.43.
constexpr Vec2 kField{16.0 / 9.0 * 0.5 / 0.35, 0.5 / 0.35};
constexpr double kRoomBesideAScratch = 0.2;
constexpr double kShortestHoldLife = 1.5;
/// Real seconds, at the fastest speed of the story: to react, and to cross the ring once.
constexpr double kShortestChance = 1.5;
/// Real seconds: to react, flick, and spin once round at a middling speed.
constexpr double kShortestSliceChance = 2.0;
// A delay and a lifetime with two decimals can each be 0.005 too long, so an end may lie 0.01 past
// the pattern's length.
constexpr double kTimeRounding = 0.011;

using Records = std::vector<PatternRecord>;

// Undoes the units of the pattern file, in which a radius is 0.3111 across and 0.4667 down.
// Distances make sense only after this, as the two axes differ.
Vec2 inRadii(Vec2 point) {
    return {point.x / 0.3111, point.y / 0.4667};
}

double endOf(const PatternRecord& record) {
    return record.delay + record.lifetime;
}

Vec2 placeAt(const PatternRecord& record, double time) {
    // Pinned, so the note rests at its start before it appears and at its destination after it
    // ends.
    const double share = Math::pinPct((time - record.delay) / record.lifetime);
    return inRadii(Math::lerp(record.start, record.destination, share));
}

/// How near two notes come while both are shown.
double closestApproach(const PatternRecord& a, const PatternRecord& b) {
    // Stays infinite for notes that are never shown together, so they pass any rule about a least
    // distance.
    double closest = INFINITY;
    // Samples every 0.05 seconds from the moment both are shown, so a closest point between two
    // samples is missed by a little.
    for (double time = std::max(a.delay, b.delay); time <= std::min(endOf(a), endOf(b));
         time += 0.05) {
        closest = std::min(closest, Math::distance(placeAt(a, time), placeAt(b, time)));
    }
    return closest;
}

content::Path patternFolder() {
    return content::Path(test::distFolder()) / "Data/Patterns";
}

// A file that can't be read or parsed fails the test here and comes back empty, so the remaining
// rules still run.
PatternFile load(std::string_view stem) {
    const auto text = content::readFile(patternFolder() / (std::string(stem) + ".txt"));
    const auto file = text ? PatternFile::Parse(*text) : text.failure();
    EXPECT_TRUE(file) << stem << ": " << file.reason();
    return file ? *file : PatternFile{};
}

/// A file at one place in the game.
struct Shown {
    // `use` has to be declared before `file`, since members are initialised in that order and
    // load() takes its stem from it.
    explicit Shown(const PatternUse& patternUse) : use(patternUse), file(load(use.stem)) {
        // Each record goes into two lists: scratches or targets by whether it is to be avoided,
        // and slices or notes by its kind.
        for (const PatternRecord& record : file.Records()) {
            (record.kind == BitTypeBad ? scratches : targets).push_back(record);
            (record.kind == BitTypeSlice ? slices : notes).push_back(record);
        }
    }

    PatternUse use;
    PatternFile file;
    // All but the scratches, so slices are among them.
    Records targets;
    Records scratches;
    // All but the slices, so scratches are among them.
    Records notes;
    Records slices;
};

template <typename Check>
bool all(const Records& records, Check check) {
    // Holds for an empty list, so a rule says nothing about kinds of notes that a pattern lacks.
    return std::ranges::all_of(records, check);
}

/// Whether `check` holds for each record of `first` with each other record of `second`.
template <typename Check>
bool allPairs(const Records& first, const Records& second, Check check) {
    return all(first, [&](const PatternRecord& a) {
        // A record is told from the others by its address, so a list is compared with itself only
        // if the very same list is passed twice. Each pair then comes up in both orders.
        return all(second, [&](const PatternRecord& b) { return &a == &b || check(a, b); });
    });
}

bool HasSomethingToStrike(const Shown& shown) {
    return !shown.targets.empty();
}

bool LeavesNothingOverForTheNextPattern(const Shown& shown) {
    const auto endsInTime = [&](auto& it) {
        // The tolerance absorbs the rounding in the file. Anything later would still be on screen
        // when the next pattern begins.
        return endOf(it) < shown.file.Length() + kTimeRounding;
    };
    return all(shown.targets, endsInTime) && all(shown.scratches, endsInTime);
}

bool KeepsBeamNotesInsideTheRing(const Shown& shown) {
    // Point patterns aren't struck with the beam and have a rule for the field instead. Checking
    // the start and the destination is enough, because the straight path between them can't leave
    // a circle.
    return IsPointType(shown.use.type) || all(shown.notes, [](auto& note) {
               return Math::length(inRadii(note.start)) <= kBeamReach &&
                      Math::length(inRadii(note.destination)) <= kBeamReach;
           });
}

bool GivesTimeToStrike(const Shown& shown) {
    // The limits in real seconds are for the story only; a full mix has no such limit here.
    const bool isStory = shown.use.section != PatternSection::FullMix;
    return all(shown.targets, [&](auto& it) {
        const double chance = it.kind == BitTypeSlice ? kShortestSliceChance : kShortestChance;
        // The hold limit is in the file's own time, while the chance is in real time: a lifetime
        // of 3 at a speed of 2 leaves 1.5 seconds, just enough for a note but not for a slice.
        return (it.kind != BitTypeHold || it.lifetime >= kShortestHoldLife) &&
               (!isStory || it.lifetime / shown.use.fastest.mPatternSpeed >= chance);
    });
}

bool LeavesRoomBesideScratches(const Shown& shown) {
    return allPairs(shown.targets, shown.scratches,
                    [](auto& a, auto& b) { return closestApproach(a, b) >= kRoomBesideAScratch; });
}

bool StandsStillAndSafeWhileItWaits(const Shown& shown) {
    // A pattern that is made long must have no scratches and nothing that moves, but slices aren't
    // looked at here.
    return !shown.use.madeLong || (shown.scratches.empty() && all(shown.notes, [](auto& note) {
                                       return note.start == note.destination;
                                   }));
}

bool HasSlicesOnlyForAFreeThrow(const Shown& shown) {
    // Slices need an unlocked throw and a pattern without scratches, and no two may share a
    // sector, even at different times.
    return shown.slices.empty() || (shown.use.throwUnlocked && shown.scratches.empty() &&
                                    allPairs(shown.slices, shown.slices, [](auto& a, auto& b) {
                                        return a.sector != b.sector;
                                    }));
}

bool KeepsPointNotesApartAndOnTheField(const Shown& shown) {
    const auto isOnField = [](Vec2 point) {
        // The centre has to stay two note radii, or 0.7, inside the edge, which leaves about 1.84
        // across and 0.73 up or down.
        return std::abs(inRadii(point).x) + kPointRadius * 2.0 <= kField.x &&
               std::abs(inRadii(point).y) + kPointRadius * 2.0 <= kField.y;
    };
    const auto isSound = [&](auto& note) {
        // Only plain good notes pass, and as `notes` includes scratches, this bars them from point
        // patterns too.
        return note.kind == BitTypeGood && isOnField(note.start) && isOnField(note.destination);
    };
    // Both cursors in the middle of one note must not also lie in another.
    const auto areApart = [](auto& a, auto& b) {
        return closestApproach(a, b) > kPointRadius * 2.0;
    };
    return !IsPointType(shown.use.type) || (shown.slices.empty() && all(shown.notes, isSound) &&
                                            allPairs(shown.notes, shown.notes, areApart));
}

bool IsGenerousInAChorus(const Shown& shown) {
    // At least nine things to strike and at most one scratch; slices count towards the nine.
    return shown.use.section != PatternSection::Chorus ||
           (shown.targets.size() >= 9 && shown.scratches.size() <= 1);
}

TEST(ShippedPatterns, KeepEveryRuleWhereverTheyArePlayed) {
    // Each text completes the message "... must ..." printed below.
    constexpr std::pair<std::string_view, bool (*)(const Shown&)> kRules[] = {
        {"have something to strike", HasSomethingToStrike},
        {"leave nothing over for the next pattern", LeavesNothingOverForTheNextPattern},
        {"keep beam notes inside the ring", KeepsBeamNotesInsideTheRing},
        {"give time to strike", GivesTimeToStrike},
        {"leave room beside scratches", LeavesRoomBesideScratches},
        {"stand still and safe while it waits", StandsStillAndSafeWhileItWaits},
        {"have slices only for a free throw", HasSlicesOnlyForAFreeThrow},
        {"keep point notes apart and on the field", KeepsPointNotesApartAndOnTheField},
        {"be generous in a chorus", IsGenerousInAChorus},
    };
    // A file that is used in several places is checked at each, since speed, section and unlocked
    // throws differ.
    for (const PatternUse& use : ListPatternUses()) {
        const Shown shown(use);
        for (const auto& [rule, holds] : kRules) {
            EXPECT_TRUE(holds(shown)) << use.stem << " on level " << use.level << " must " << rule;
        }
    }
}

TEST(ShippedPatterns, AreAllPlayedAndAllDifferent) {
    // The menu pages are added by hand to the stems of the story and the mixes.
    std::set<std::string> named{"menu", "menu2"};
    for (const PatternUse& use : ListPatternUses()) {
        named.emplace(use.stem);
    }
    std::set<std::string> shipped;
    std::map<std::string, std::string> stemsByText;
    for (const content::Path& file : content::listFiles(patternFolder())) {
        shipped.insert(file.stem());
        // When the text is already known, nothing is inserted and `twin` points at the earlier
        // file with the same text.
        const auto [twin, isNew] = stemsByText.emplace(*content::readFile(file), file.stem());
        EXPECT_TRUE(isNew) << file.stem() << " is the same as " << twin->second;
    }
    // Works both ways: it finds a shipped file that is never played and a stem that has no file.
    EXPECT_EQ(shipped, named);
}

TEST(ShippedPatterns, IntroduceEachKindOfNoteAlone) {
    for (const auto& [stem, kind] : {std::pair{"intro_start", BitTypeGood},
                                     {"point0", BitTypeGood},
                                     {"hold0", BitTypeHold},
                                     {"throw0", BitTypeSlice}}) {
        const PatternFile file = load(stem);
        // Exactly one record, and of the kind being introduced.
        EXPECT_THAT(file.Records(),
                    testing::ElementsAre(testing::Field(&PatternRecord::kind, kind)))
            << stem;
    }
    // A scratch cannot be all of a pattern, so it comes first.
    for (const std::string_view stem : {"intro3a", "intro3b"}) {
        // Only the stem matters here, so the other details of the use keep their defaults.
        const Shown shown({.stem = stem});
        ASSERT_EQ(shown.scratches.size(), 1U) << stem;
        // With just one scratch, this means that it appears before the first target.
        EXPECT_TRUE(allPairs(shown.scratches, shown.targets, [](auto& a, auto& b) {
            return a.delay < b.delay;
        })) << stem;
    }
}

/// Whether some chord of the ring through `item` keeps clear of the other notes.
bool HasAChordOfItsOwn(const PatternRecord& item, const Records& notes) {
    constexpr int kDirections = 36;
    for (int i = 0; i < kDirections; ++i) {
        // Steps of 5 degrees over half a turn are enough, because a chord looks the same from
        // either end.
        const Vec2 direction = Vec2::polar(Math::pi * i / kDirections);
        if (all(notes, [&](auto& other) {
                const Vec2 apart = inRadii(other.start) - inRadii(item.start);
                // The cross product with a unit vector is the other note's distance from the
                // chord. It must exceed twice the hold radius, about 0.214.
                return &other == &item ||
                       std::abs(Math::cross(direction, apart)) > kHoldRadius * 2.0;
            })) {
            return true;
        }
    }
    return false;
}

TEST(ShippedPatterns, GiveEachMenuItemAPlaceOfItsOwnOffTheRestingBeam) {
    // Gathers both pages, so that the last check compares items across pages as well.
    Records items;
    for (const auto& [page, count] : {std::pair{"menu", 4U}, {"menu2", 3U}}) {
        const Records notes = Shown({.stem = page}).notes;
        EXPECT_EQ(notes.size(), count) << page;
        // The items have to be stored in the order in which they appear.
        EXPECT_TRUE(std::ranges::is_sorted(notes, {}, &PatternRecord::delay)) << page;
        EXPECT_TRUE(all(notes, [&](auto& item) { return HasAChordOfItsOwn(item, notes); })) << page;
        items.insert(items.end(), notes.begin(), notes.end());
    }
    EXPECT_TRUE(all(items, [](auto& item) {
        const Vec2 place = inRadii(item.start);
        // The resting beam is taken to lie along y = 0, so an item must be more than 0.214 above
        // or below it, and still within the beam's reach.
        return item.kind == BitTypeHold && std::abs(place.y) > kHoldRadius * 2.0 &&
               Math::length(place) <= kBeamReach;
    }));
    // An item of one page may not sit where the other page has one, although the two are separate
    // patterns.
    EXPECT_TRUE(allPairs(items, items, [](auto& a, auto& b) {
        return Math::distance(inRadii(a.start), inRadii(b.start)) > kHoldRadius * 2.0;
    }));
}

}  // namespace
}  // namespace lumenfold
