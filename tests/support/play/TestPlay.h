#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/Play.h"
#include "game/play/PlayAchievements.h"
#include "game/play/PlayScreens.h"
#include "native/bridge/CVZel.h"
#include "support/audio/TestAudio.h"
#include "support/scene/TestScene.h"

namespace lumenfold::test {

/// Keeps what play tells the screens and the achievements.
struct PlayReports : PlayScreens, PlayAchievements {
    void ShowPatternPerfect(double /*duration*/) override { ++perfectPatterns; }
    void ShowLostMultiplier(double /*duration*/) override { ++lostMultipliers; }
    void SetClockAlphaDesired(double alpha) override { clockAlpha = alpha; }
    void updateAchievement(std::string_view key, double amount) override;

    int perfectPatterns = 0;
    int lostMultipliers = 0;
    double clockAlpha = 0.0;
    std::map<std::string, double, std::less<>> achievements;
};

/// A record of a pattern file, with its places in ring radii.
struct TestNote {
    BitType kind = BitTypeGood;
    Vec2 at = {};
    double delay = 0.0;
    double lifetime = 5.0;
    /// From the start to the destination.
    Vec2 travel = {};
    int sector = 0;
};

/// The modules of play on a real scene, initialised, with the charges lit at the left and the right
/// of the ring. It stands in for the game flow: there are no level states, pause or tutorials.
struct TestPlay : TestScene {
    TestPlay() : TestPlay(Settings{}) {}
    explicit TestPlay(const Settings& settings, host::GameService* gameService = nullptr);

    /// Begins the verse of a level, with its first pattern queued.
    void startGame(int level = 1);
    /// Replaces notes and queue by a pattern of the test's own. The stem of `pick` is ignored.
    void startPattern(double length, const std::vector<TestNote>& notes, PatternPick pick = {});

    /// Deflects the sticks, which the inputs follow as fast as the game lets them.
    void steer(Vec2 stick1, Vec2 stick2);
    /// Lets go for one pass and takes hold again, so that the beam gets there without a sweep.
    void placeBeam(Vec2 stick1, Vec2 stick2);

    /// Passes of play, each with its frame.
    void pass(int count = 1);
    void passFor(double seconds);
    /// Only the first step of a pass, for tests that call the modules themselves.
    void readSticks();

    /// The enabled notes of that kind.
    int countNotes(BitType kind) const;
    /// The running effects whose file has that name, such as "ScratchHit".
    int countEffects(std::string_view name) const;

    TestAudio audio{constants};
    host::InputDevices devices;
    native::CVZel zel{devices};
    PlayReports reports;
    std::array<GameInput, Constants::NumGameInputs> inputs{};
    Play modules;

    Score& score = modules.score;
    GameRing& ring = modules.ring;
    ChargeManager& charges = modules.charges;
    PatternManager& patterns = modules.patterns;

private:
    void initModules();
    void updateSizes();
    void updateModules();
    void draw(host::Canvas& canvas) const;
};

}  // namespace lumenfold::test
