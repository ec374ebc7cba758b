/*
 * Runs the play modules in a fixed order without the game flow around them. A test sets the
 * sticks, and each pass turns them into inputs, updates the modules from those inputs and draws a
 * frame. Patterns made by a test go through a real pattern file, so they take the same way into
 * play as the shipped ones. Modules are initialised before their sizes are set, and both happen
 * before the first frame.
 */
#include "support/play/TestPlay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "base/Math.h"

namespace lumenfold::test {

// Amounts add up by key, starting from zero: 0.5 and then 0.25 leave 0.75.
void PlayReports::updateAchievement(std::string_view key, double amount) {
    achievements[std::string(key)] += amount;
}

// `modules` is built from `audio`, `zel` and `reports`, so these members must stay declared before
// it.
TestPlay::TestPlay(const Settings& settings, host::GameService* gameService)
    : TestScene(settings),
      modules({.core = core,
               .library = library,
               .constants = constants,
               .zel = zel,
               .audio = audio.manager,
               .scene = scene,
               .screens = reports,
               .achievements = reports,
               .gameService = gameService}) {
    initModules();
    onResize = [this] { updateSizes(); };
    updateSizes();
    scene.renderer.SetDrawCallbacks(
        {.game = [this](host::Canvas& canvas) { draw(canvas); },
         .score = [this](host::Canvas& canvas) { score.Draw(canvas); }});

    scene.colorManager.SetColor();
    score.InitForIntro();
    ring.MakeRingVisible();
    charges.Reset();
    charges.ActivateCharges();
    charges.SetDisabledDurationForGame();
}

void TestPlay::initModules() {
    ring.Init();
    charges.Init();
    patterns.Init();
    modules.inputVisuals.Init();
    score.Init();
    modules.opponentScore.Init();
}

void TestPlay::updateSizes() {
    ring.UpdateSize();
    charges.UpdateSize();
    patterns.UpdateSize();
    score.UpdateSize();
    modules.opponentScore.UpdateSize();
}

void TestPlay::startGame(int level) {
    constants.GameState = constants.DesiredGameState = GameStateInGame;
    constants.LevelState = LevelStateStart;
    constants.CurrentGameLevel = level;
    ring.MakeRingTimerVisible(true);
    score.InitForGame();
    modules.opponentScore.InitForGame();
    patterns.InitForGame();
    // Level 1 keeps the patterns that `InitForGame` has set up; a later level replaces them with
    // its own.
    if (level > 1) {
        patterns.PrimeForNewLevel();
        patterns.CleanPattern();
    }
}

void TestPlay::startPattern(double length, const std::vector<TestNote>& notes, PatternPick pick) {
    // How many ring radii one unit of a pattern file spans on each axis. Dividing by it turns
    // radii into file units: with 0.5 on both axes, a note at (1, 0) that travels (-1, 0) is
    // written as starting at 2 0 and ending at 0 0.
    const Vec2 unit = PatternToWorld({1.0, 1.0}, constants) / constants.GameRingRadius;
    std::string text = fmt::format("{}\n", length);
    for (const TestNote& note : notes) {
        const Vec2 end = note.at + note.travel;
        text += fmt::format("{} {} {} {} {} {} {} 0 {}\n", static_cast<int>(note.kind), note.sector,
                            note.delay, note.at.x / unit.x, note.at.y / unit.y, end.x / unit.x,
                            end.y / unit.y, note.lifetime);
    }
    // A failed write leaves this function but not the test, which goes on with the pattern it had.
    ASSERT_TRUE(core.files.write(scratch.path() + "/pattern.txt", text));

    // The distribution is shared by all tests, so the stem leads out of it.
    const std::string stem =
        std::filesystem::relative(scratch.path() + "/pattern", core.files.resolve("Data/Patterns"));
    pick.stem = stem;
    patterns.CleanPattern();
    patterns.StartPattern(pick);
}

void TestPlay::steer(Vec2 stick1, Vec2 stick2) {
    devices.pad.sticks = {stick1, stick2};
}

// Takes two passes, so notes already under way move on by two frames. The first resets the inputs,
// and the second touches the target directly because `readSticks` limits just an input that is
// already touched. `ThrowUnlocked` is off during both.
void TestPlay::placeBeam(Vec2 stick1, Vec2 stick2) {
    const bool couldThrow = std::exchange(constants.ThrowUnlocked, false);
    steer({}, {});
    pass();
    steer(stick1, stick2);
    pass();
    constants.ThrowUnlocked = couldThrow;
}

// A stick at rest lets its input go. Otherwise the input heads for the stick's place on the ring,
// by at most `limit` per pass while touched: with a limit of 12, an input at (0, 0) and a target
// at (100, 0), it gets to (12, 0).
void TestPlay::readSticks() {
    const host::PadState pad = zel.GetJoystickMembers();
    const double limit = constants.MaxChargeDistanceStep * constants.FrameStep;
    for (std::size_t i = 0; i < pad.sticks.size(); ++i) {
        GameInput& input = inputs[i];
        const Vec2 target = pad.sticks[i] * constants.GameRingRadius;
        const auto [direction, distance] = Math::normalizeGetLength(target - input.Position());
        if (target == Vec2{}) {
            input.Reset();
        } else {
            input.Touch(input.IsTouched() && distance > limit ? input.Position() + direction * limit
                                                              : target);
        }
    }
}

void TestPlay::pass(int count) {
    play(count, [this] { updateModules(); });
}

void TestPlay::passFor(double seconds) {
    // Rounds to whole passes: 0.12 seconds at a step of 0.05 are 2.4, so 2 passes.
    pass(static_cast<int>(std::lround(seconds / constants.FrameStep)));
}

// The inputs come first because charges, collisions and visuals all read them. The opponent's
// score follows `score.Update`, so it is given the score shown in this pass.
void TestPlay::updateModules() {
    readSticks();
    charges.Update(inputs, true);
    patterns.CheckCollision(inputs);
    patterns.Update();
    patterns.CheckForPatternTypeChange();
    score.Update(0.0);
    ring.UpdateRotation();
    modules.inputVisuals.Update(inputs);
    scene.colorManager.Update();
    modules.opponentScore.Update(score.ShownScore());
    ring.Update();
}

void TestPlay::draw(host::Canvas& canvas) const {
    patterns.DrawSlices(canvas);
    charges.DrawBeam(canvas);
    patterns.Draw(canvas);
}

int TestPlay::countNotes(BitType kind) const {
    return static_cast<int>(std::ranges::count_if(
        patterns.Bits(), [kind](const Bit& bit) { return bit.IsEnabled() && bit.Type() == kind; }));
}

int TestPlay::countEffects(std::string_view name) const {
    // The slash makes the whole file name count, so "Hit" does not find "ScratchHit.particles".
    const std::string ending = fmt::format("/{}.particles", name);
    return static_cast<int>(std::ranges::count_if(
        scene.particleSystemManager.activeEffects(),
        [&](const EffectHandle& effect) { return effect->resource().ends_with(ending); }));
}

}  // namespace lumenfold::test
