/*
 * Plays the whole game in a forked child and sends back, for each level, its draw calls, its
 * allocations and where its busiest moment begins. play() prepares a pass, runs its frame between
 * an EventWatch and an allocation counter, and weighs the draw list that the frame leaves behind.
 * Once the game is over, findBusiestMoment() searches the weights of each level. The result
 * returns through a pipe as raw bytes.
 */
#include "game/Survey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Math.h"
#include "game/Playthrough.h"
#include "host/audio/EventSystem.h"
#include "host/render/draw/DrawList.h"
#include "support/AllocationCounter.h"

namespace lumenfold::bench {
namespace {

// What software OpenGL takes for these, against filling the screen once with plain colour.
constexpr double kTexturedScreenWork = 2.0;
constexpr double kTriangleWork = 1.0 / 5000.0;

// Work is measured in screens filled once with plain colour.
struct Pass {
    long number = 0;
    double screensFilled = 0.0;
    double work = 0.0;
};

/// Roughly, where it reaches out of the view.
double screensFilledBy(const host::DrawCall& call, const host::DrawList& list) {
    // Clamping pulls a corner outside the view onto its edge, so that the area beyond is not
    // counted.
    const auto corner = [&](std::size_t index) {
        const Vec3 inView = list.passes[call.pass].worldToView.project(
            list.vertices[list.indices[call.firstIndex + index]].position());
        return Vec2{std::clamp(inView.x, -1.0, 1.0), std::clamp(inView.y, -1.0, 1.0)};
    };
    constexpr double kViewArea = 4.0;
    double area = 0.0;
    // Half the cross product of two edges is a triangle's area. A quad over the whole view is two
    // triangles of area 2, and 4 / 4 gives 1 screen.
    for (std::size_t i = 0; i < call.indexCount; i += 3) {
        const Vec2 first = corner(i);
        area += 0.5 * std::abs(Math::cross(corner(i + 1) - first, corner(i + 2) - first));
    }
    return area / kViewArea;
}

Pass weigh(long number, const host::Device& device) {
    Pass pass{.number = number, .work = kTriangleWork * device.frameStats().triangles};
    for (const host::DrawCall& call : device.drawList().calls) {
        const double screens = screensFilledBy(call, device.drawList());
        pass.screensFilled += screens;
        // One textured quad over the whole view weighs 1 * 2 + 2 / 5000 = 2.0004.
        pass.work += screens * (call.texture ? kTexturedScreenWork : 1.0);
    }
    return pass;
}

void findBusiestMoment(std::span<const Pass> passes, LevelSurvey& level) {
    if (passes.size() < kMomentPasses) {
        throw std::runtime_error("the automatic player did not get through every level");
    }
    double mostWork = 0.0;
    // The window of 150 passes slides on by one, so 200 passes give 51 windows. On a tie the
    // earlier one stays.
    for (; passes.size() >= kMomentPasses; passes = passes.subspan(1)) {
        Pass sum;
        for (const Pass& pass : passes.first(kMomentPasses)) {
            sum.work += pass.work;
            sum.screensFilled += pass.screensFilled;
        }
        if (sum.work > mostWork) {
            mostWork = sum.work;
            // Passes are numbered from 1, and this is the count completed before the window: one
            // that begins with pass 301 stores 300.
            level.busiestPass = passes.front().number - 1;
            level.screensFilled = sum.screensFilled / kMomentPasses;
        }
    }
}

/// Notices from outside whether the game spawns, loads, saves or logs anything after its making.
class EventWatch {
public:
    explicit EventWatch(Playthrough& game)
        : mGame(game),
          mEffects(effects().begin(), effects().end()),
          mSections(sections()),
          mLogLines(game.logLineCount()),
          mWrites(countWrites()),
          mReads(countReads()) {}

    bool hasNoticed() const {
        // Counting takes one read itself.
        const bool hasReadFile = countReads() > mReads + 1;
        // Handles are compared, not their number, so an effect that starts as another ends is
        // still noticed.
        const auto isNew = [this](const EffectHandle& effect) {
            return std::ranges::find(mEffects, effect) == mEffects.end();
        };
        // The reads were compared first because countWrites() reads a file as well.
        return hasReadFile || countWrites() > mWrites || sections() > mSections ||
               mGame.logLineCount() > mLogLines || std::ranges::any_of(effects(), isNew);
    }

private:
    // thread-self keeps the calls of other threads out of the counts.
    static long countWrites() { return readProcessField("/proc/thread-self/io", "syscw:"); }
    static long countReads() { return readProcessField("/proc/thread-self/io", "syscr:"); }
    std::span<const EffectHandle> effects() const {
        return mGame.session().game.scene.particleSystemManager.activeEffects();
    }
    int sections() const { return mGame.session().sound.events().queue().count(); }

    Playthrough& mGame;
    std::vector<EffectHandle> mEffects;
    int mSections;
    long mLogLines;
    long mWrites;
    // Must stay last: members are initialised in this order, and a count taken later would add
    // reads that hasNoticed() does not allow for.
    long mReads;
};

ByLevel<LevelSurvey> play() {
    ByLevel<LevelSurvey> levels;
    ByLevel<std::vector<Pass>> passes;
    for (Playthrough game; !game.isOver();) {
        host::Host& host = game.session().host;
        // Level numbers past the tenth are added to the tenth: 12 gives index 9.
        const int index = std::min(game.session().game.constants.CurrentGameLevel, kLevelCount) - 1;
        LevelSurvey& level = levels.at(index);

        const double seconds = game.preparePass();
        // Made before the counter, since copying the effects may allocate. For the same reason the
        // count is taken before hasNoticed(), which opens files.
        const EventWatch events(game);
        const AllocationCounter counter;
        host.runFrame(seconds);
        const long allocations = counter.count();
        if (!events.hasNoticed()) {
            ++level.steadyPasses;
            level.steadyAllocations += allocations;
        }
        level.mostDrawCalls = std::max(level.mostDrawCalls, host.device.frameStats().drawCalls);
        passes.at(index).push_back(weigh(game.passCount(), host.device));
    }
    for (std::size_t index = 0; index < levels.size(); ++index) {
        findBusiestMoment(passes[index], levels[index]);
    }
    return levels;
}

}  // namespace

ByLevel<LevelSurvey> surveyLevels() {
    ByLevel<LevelSurvey> levels;
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child == 0) {
        levels = play();
        // Raw bytes suffice because LevelSurvey holds plain numbers and both processes share one
        // layout.
        _exit(write(ends[1], &levels, sizeof levels) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Closed before reading, so that read() returns 0 instead of waiting if the child ends without
    // writing.
    close(ends[1]);
    const bool isRead = child > 0 && read(ends[0], &levels, sizeof levels) == sizeof levels;
    close(ends[0]);
    wait(nullptr);
    if (!isRead) {
        throw std::runtime_error("the levels could not be surveyed");
    }
    return levels;
}

}  // namespace lumenfold::bench
