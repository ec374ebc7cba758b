/*
 * Turns the measurements into a table by level and a list of targets, and tells whether all
 * targets are met. Where a figure is kept by level, listTargets() takes the worst level, or level
 * 1 where the text says so, and converts it to the printed unit. Target::isReached() judges the
 * number as printed, so the list and the returned result agree.
 */
#include "game/Report.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

namespace lumenfold::bench {
namespace {

constexpr double kMillisecond = 1e-3;
constexpr double kMebibyte = 1024.0 * 1024.0;

struct Target {
    enum class Bound { AtMost, AtLeast };

    /// As far as it is printed.
    bool isReached() const {
        // Formatting and parsing back rounds the value to the printed digits. With two decimals
        // and a limit of at most 0.5, a measured 0.504 becomes 0.50 and passes, while 0.506
        // becomes 0.51 and does not.
        const double shown = std::stod(fmt::format("{:.{}f}", measured, decimals));
        return bound == Bound::AtMost ? shown <= limit : shown >= limit;
    }

    std::string_view figure;
    double measured = 0.0;
    int decimals = 0;
    double limit = 0.0;
    Bound bound = Bound::AtMost;
};

template <typename Level, typename Figure>
double highest(const ByLevel<Level>& levels, Figure figure) {
    // max() compares by the figure but returns the whole level, so the figure is taken from it
    // once more. std::invoke accepts a member pointer and a lambda alike.
    return static_cast<double>(std::invoke(figure, std::ranges::max(levels, {}, figure)));
}

std::vector<Target> listTargets(const Measurements& measured) {
    const auto& [empty, game] = measured.programs;
    const ByLevel<MomentFigures>& moments = measured.moments.levels;
    // highest() looks for the largest value, so the rate is negated here to find the slowest
    // level, and negated back in the list. Rates of 30 and 28 become -30 and -28; the larger is
    // -28, and 28 is reported.
    const auto slowness = [](const MomentFigures& level) { return -level.cost.framesPerSecond; };
    // The peak may lie in the game's run as a separate program or in the moments shown in this
    // process, so the larger counts.
    const double peakMemory = std::max(static_cast<double>(game.peakMemory),
                                       highest(moments, &MomentFigures::peakMemory));
    // The values follow the order of Target's fields: text, measured value, decimals, limit. An
    // entry that gives no bound keeps AtMost.
    return {
        {"our own processor time a pass, median (ms)",
         highest(moments, &MomentFigures::medianPassTime) / kMillisecond, 2, 0.5},
        {"our own processor time a pass, 99th percentile (ms)",
         highest(moments, &MomentFigures::highPassTime) / kMillisecond, 2, 2.0},
        {"draw calls a frame", highest(measured.survey, &LevelSurvey::mostDrawCalls), 0, 50.0},
        {"allocations without a spawn, load, save or log line",
         highest(measured.survey, &LevelSurvey::steadyAllocations), 0, 0.0},
        {"passes a second", -highest(moments, slowness), 1, 30.0, Target::Bound::AtLeast},
        {"processor time a frame in level 1, all threads (ms)",
         moments.front().cost.processorTime / kMillisecond, 1, 13.0},
        {"peak resident memory above the empty window's (MiB)",
         (peakMemory - static_cast<double>(empty.peakMemory)) / kMebibyte, 1, 64.0},
        {"first frame after the empty window's (s)", game.startTime - empty.startTime, 3, 0.1},
        {"from a hit to its sound leaving the mixer (blocks)",
         static_cast<double>(measured.hitDelay), 0, 1.0},
    };
}

template <typename... Cells>
void printRow(const Cells&... cells) {
    fmt::print("{:<14}{:>8}{:>8}{:>7}{:>14}{:>9}{:>10}{:>9}{:>9}{:>8}\n", cells...);
}

std::string inUnits(double value, double unit, int decimals) {
    // For example, 0.0123 seconds in units of kMillisecond with one decimal gives "12.3".
    return fmt::format("{:.{}f}", value / unit, decimals);
}

// A program's run has no survey, pass times or frame time, so empty strings hold those columns.
// printRow() needs ten cells.
void printProgram(std::string_view name, const ProgramFigures& program) {
    printRow(name, "", "", "", "", "", inUnits(program.cost.framesPerSecond, 1.0, 1), "",
             inUnits(program.cost.processorTime, kMillisecond, 1),
             inUnits(static_cast<double>(program.peakMemory), kMebibyte, 1));
}

void printLevels(const Measurements& measured) {
    printRow("", "own ms", "own ms", "draw", "allocations", "screens", "passes", "real ms",
             "all ms", "peak");
    printRow("", "median", "99th", "calls", "/ passes", "filled", "a second", "a frame", "a frame",
             "MiB");
    printProgram("empty window", measured.programs.emptyWindow);
    printProgram("splashes", measured.programs.game);
    for (std::size_t index = 0; index < kLevelCount; ++index) {
        const LevelSurvey& level = measured.survey[index];
        const MomentFigures& moment = measured.moments.levels[index];
        printRow(fmt::format("level {}", index + 1),
                 inUnits(moment.medianPassTime, kMillisecond, 2),
                 inUnits(moment.highPassTime, kMillisecond, 2), level.mostDrawCalls,
                 fmt::format("{} / {}", level.steadyAllocations, level.steadyPasses),
                 inUnits(level.screensFilled, 1.0, 2), inUnits(moment.cost.framesPerSecond, 1.0, 1),
                 inUnits(moment.frameTime, kMillisecond, 1),
                 inUnits(moment.cost.processorTime, kMillisecond, 1),
                 inUnits(static_cast<double>(moment.peakMemory), kMebibyte, 1));
    }
}

}  // namespace

bool printReport(const Measurements& measured) {
    fmt::print("1280 by 720 on {}\n\n", measured.moments.renderer);
    printLevels(measured);

    const auto& [empty, game] = measured.programs;
    fmt::print("\nStart to first frame: empty window {:.3f} s, game {:.3f} s\n", empty.startTime,
               game.startTime);
    fmt::print("Without the driver's shader cache: {:.3f} s, {:.3f} s\n\n", empty.coldStartTime,
               game.coldStartTime);

    const std::vector<Target> targets = listTargets(measured);
    for (const Target& target : targets) {
        // The nested {} takes the argument after the value, here the decimals, so the figure
        // appears with the same precision that isReached() rounds to.
        fmt::print("{:<56}{:>8.{}f}   at {:<5} {:<5}{}\n", target.figure, target.measured,
                   target.decimals, target.bound == Target::Bound::AtMost ? "most" : "least",
                   target.limit, target.isReached() ? "reached" : "NOT REACHED");
    }
    return std::ranges::all_of(targets, &Target::isReached);
}

}  // namespace lumenfold::bench
