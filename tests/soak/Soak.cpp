/*
 * Alternates rounds of random play with a walk back to the menu, and compares what the game holds
 * there with a baseline. Play and the way back both advance through runPass, which checks the log,
 * the charges and the time spent in one place. A broken rule is thrown as a Failure, which run
 * catches and returns. returnToMenu has to come before checkGrowth, since counts compare only when
 * taken in the same settled place.
 */
#include "soak/Soak.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/core.h>

#include "base/Math.h"
#include "playtest/State.h"
#include "playtest/players/MenuChooser.h"

namespace lumenfold::playtest {
namespace {

// Durations are counted in passes, 30 to a second, so a round is 10 * 60 * 30 = 18000 passes.
constexpr long kSecond = 30;
constexpr long kMinute = 60 * kSecond;
constexpr long kRound = 10 * kMinute;
/// Far more than the random player needs to leave any place.
constexpr long kLongestStay = 8 * kMinute;
constexpr long kLongestWayToMenu = 2 * kMinute;
/// For the effects and the texts of the screen before to end.
constexpr long kSettlingTime = 15 * kSecond;
constexpr host::PixelSize kUsualSize{1280, 720};

/// Buffers grow to what the busiest moment needs, and levels leave their descriptions loaded.
constexpr std::size_t kHeapAllowance = 2 << 20;

std::string placeOf(Session& session) {
    const auto nameOf = [&](std::string_view field) {
        return findStateField(field)->read(session).get<std::string>();
    };
    const Constants& constants = session.game.constants;
    if (constants.GameState != GameStateInGame) {
        return nameOf("GameState");
    }
    // The level is padded to two digits, as in "level 03", so that the sorted map of places lists
    // level 3 before level 10.
    return constants.FullMixMode
               ? "full mix " + nameOf("LevelState")
               : fmt::format("level {:02} {}", constants.CurrentGameLevel, nameOf("LevelState"));
}

}  // namespace

// The log sink writes to mLines, which is declared before mSession and so exists before the
// session can log and outlives it. The inverted seed keeps mRandom from repeating the player's
// seed.
Soak::Soak(std::uint64_t seed, std::ostream& report)
    : mReport(report),
      mSession({.seed = seed,
                .size = kUsualSize,
                .logSink = [this](std::string_view line) { mLines.emplace_back(line); }}),
      mPlayer(seed),
      mIsOldHand(seed % 2 == 0),
      mRandom(~seed) {
    // Lines logged here stay in mLines, so the first runPass checks them too.
    mSession.finishStartUp();
    if (mIsOldHand) {
        mSession.game.constants.FirstTimePlay = false;
        mSession.game.constants.MaxCompletedLevel = Constants::NumGameLevels;
    }
}

Result<> Soak::run(int minutes) {
    try {
        // The time is looked at only between rounds, so a run ends after a whole round, its way
        // back and its growth check.
        while (mSession.passCount() < minutes * kMinute) {
            playRound();
            returnToMenu();
            checkGrowth();
        }
    } catch (const Failure& failure) {
        return failure;
    }
    // Whole seconds only: 45 passes show as 1 s, and fewer than 30 as 0 s.
    for (const auto& [place, passes] : mPassesByPlace) {
        mReport << fmt::format("{} s in {}\n", passes / kSecond, place);
    }
    return {};
}

void Soak::playRound() {
    Constants& constants = mSession.game.constants;
    for (long pass = 0; pass < kRound; ++pass) {
        // This holds while a story game is chosen but not yet entered. The level is drawn before
        // the pass runs, and again on each pass that the wait lasts, so the last draw counts.
        if (mIsOldHand && constants.GameState == GameStateMenu &&
            constants.DesiredGameState == GameStateInGame && !constants.FullMixMode) {
            constants.CurrentGameLevel = mRandom.between(1, Constants::NumGameLevels);
        }
        mPlayer.act(mSession);
        runPass();
    }
}

void Soak::returnToMenu() {
    mSession.display.resize(kUsualSize);
    host::PadState& pad = mSession.host.input.pad;
    const Constants& constants = mSession.game.constants;
    MenuChooser wayBack(*std::ranges::find(kMenuItems, std::string_view("back"), &MenuItem::text));
    // settled counts passes in a row in the menu proper, and any other pass sets it back to 0. It
    // must reach 15 * 30 = 450 before pass 3600, so the menu has to be reached for good by pass
    // 3150.
    for (long pass = 0, settled = 0; settled < kSettlingTime; ++pass) {
        if (pass == kLongestWayToMenu) {
            throw Failure{"no way leads to the menu from " + mPlace};
        }
        // Letting go pauses play, A quits a pause, a stick leaves the title and back the rest.
        pad = {};
        const bool isInMenu = constants.GameState == GameStateMenu;
        // The pad is cleared on each pass, so A is down for one pass in 30 and each time makes a
        // new press instead of one long hold.
        if (!isInMenu && pass % kSecond == 0) {
            if (constants.GameState == GameStateInGame) {
                pad.button(host::PadButton::A) = true;
            } else {
                mSession.host.core.application.onBackButton();
            }
        }
        if (constants.GameState == GameStatePreIntro) {
            pad.sticks[0] = {-1.0, 0.0};
        }
        // The menu state alone does not end the walk: on the page with the "back" item settled
        // stays 0 and the chooser acts until that page is left.
        const bool isInOptions = wayBack.isOnPage(mSession);
        if (isInOptions) {
            wayBack.act(mSession);
        }
        settled = isInMenu && !isInOptions ? settled + 1 : 0;
        runPass();
    }
}

void Soak::checkGrowth() {
    const Holdings now = Holdings::of(mSession);
    // Flushed so that the line is kept even if the process dies in a later round.
    mReport << fmt::format("minute {}: {} props, {} effects, {} KiB\n",
                           mSession.passCount() / kMinute, now.props, now.effects,
                           now.heapBytes >> 10)
            << std::flush;
    // The marks of the quota counter are made in the first story game, and kept for every later
    // one.
    if (!mHasPlayedStory) {
        return;
    }
    // The first call compares the baseline with itself and passes. Later rounds are held against
    // that same baseline, not the round before, so slow growth adds up: 300 KiB a round passes the
    // 2048 KiB allowance at the seventh round after it. Props and effects have no allowance.
    const Holdings& first = mFirstHoldings ? *mFirstHoldings : mFirstHoldings.emplace(now);
    if (now.props > first.props || now.effects > first.effects ||
        now.heapBytes > first.heapBytes + kHeapAllowance) {
        throw Failure{"the game holds more than it did at first"};
    }
}

void Soak::runPass() {
    mSession.runPass();
    // The lines are cleared only after a clean pass, so each complaint is seen on the pass that
    // logged it.
    if (const std::vector<std::string> complaints = test::complaintsAmong(mLines);
        !complaints.empty()) {
        throw Failure{complaints.front()};
    }
    mLines.clear();

    for (const Charge& charge : mSession.game.play.charges.Charges()) {
        // A NaN or infinite coordinate makes the length so too, so one test covers them all.
        if (!std::isfinite(Math::length(charge.Pos()))) {
            throw Failure{"a charge is nowhere"};
        }
    }

    std::string place = placeOf(mSession);
    // The first pass in a place counts as 0, so the limit of 8 * 60 * 30 = 14400 is met on pass
    // 14401 in a row. That is less than a round, so a stuck game can fail within one.
    mPassesInPlace = place == mPlace ? mPassesInPlace + 1 : 0;
    mPlace = std::move(place);
    ++mPassesByPlace[mPlace];
    const Constants& constants = mSession.game.constants;
    // Once true this stays true, since the baseline may be taken only after a story game.
    mHasPlayedStory =
        mHasPlayedStory || (constants.GameState == GameStateInGame && !constants.FullMixMode);
    if (mPassesInPlace == kLongestStay) {
        throw Failure{"the game does not leave " + mPlace};
    }
}

}  // namespace lumenfold::playtest
