/*
 * Plays a script against a game session, one command per line. `run` reads the lines, `execute`
 * finds the command, and the command pulls its words from `Arguments`; a thrown `Failure` ends the
 * script with the line's number. The session is made when a command first needs it, and from then
 * on `setup` refuses changes. Commands that advance the game go through `runPass`, which lets the
 * player act, then flushes the recording and writes the trace.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "host/render/image/Png.h"
#include "playtest/Arguments.h"
#include "playtest/State.h"
#include "playtest/players/AutoPlayer.h"
#include "playtest/players/MenuChooser.h"
#include "playtest/players/RandomPlayer.h"

namespace lumenfold::playtest {
namespace {

// Up to 2^53 a double holds every whole number exactly, and `Arguments::integer` reads through a
// double.
constexpr long kMaxCount = 1L << 53U;
constexpr long kMaxWindowSize = 16384;
/// Enough to get from the first splash to the end of a hold in the menu.
constexpr double kChooseTimeLimit = 30.0;

// Bridges two styles of error: a failed result becomes a thrown `Failure`, which `run` catches. A
// result without a value is just checked.
template <typename T>
T require(Result<T> result, std::string_view what) {
    if (!result) {
        throw Failure{fmt::format("{}: {}", what, result.reason())};
    }
    if constexpr (!std::is_void_v<T>) {
        return *std::move(result);
    }
}

/// A script's paths are relative to the working folder, the game's to its distribution.
std::string absolute(const std::string& path) {
    return std::filesystem::absolute(path);
}

}  // namespace

struct Driver::Command {
    std::string_view name;
    void (Driver::*run)(Arguments&);
};

Result<> Driver::run(std::istream& script) {
    std::string line;
    // A closed game ends the script without an error, before another line is read. Empty lines and
    // comments are skipped but counted, so that the reported number fits the script.
    for (int number = 1; !(mSession && mSession->isClosed()) && std::getline(script, line);
         ++number) {
        try {
            if (Arguments arguments(line); !arguments.isEmpty()) {
                execute(arguments);
            }
        } catch (const Failure& failure) {
            return Failure{fmt::format("line {}: {}: {}", number, line, failure.reason)};
        }
    }
    return script.bad() ? Failure{"the script cannot be read"} : Result<>();
}

Session& Driver::session() {
    // Start-up is finished on first need. Settings made before it were applied at once, and are
    // applied again here so that they hold after it as well.
    if (!openSession().isStarted()) {
        mSession->finishStartUp();
        for (const Setting& setting : mEarlySettings) {
            setting(mSession->game.constants);
        }
    }
    return *mSession;
}

void Driver::execute(Arguments& arguments) {
    static constexpr auto kCommands = std::to_array<Command>({
        {"seed", &Driver::seed},
        {"documents", &Driver::documents},
        {"root", &Driver::root},
        {"os", &Driver::os},
        {"size", &Driver::size},
        {"set", &Driver::set},
        {"stick", &Driver::stick},
        {"button", &Driver::button},
        {"back", &Driver::back},
        {"key", &Driver::key},
        {"choose", &Driver::choose},
        {"autoplay", &Driver::autoplay},
        {"run", &Driver::runPasses},
        {"until", &Driver::until},
        {"state", &Driver::state},
        {"trace", &Driver::trace},
        {"shot", &Driver::shot},
        {"record", &Driver::record},
    });
    const auto* command = std::ranges::find(kCommands, arguments.word(), &Command::name);
    if (command == kCommands.end()) {
        throw Failure{"no such command"};
    }
    (this->*command->run)(arguments);
    // Comes last, as the command alone knows how many words it takes; by then it has taken effect.
    arguments.expectEnd();
}

Session& Driver::openSession() {
    if (!mSession) {
        mSession = std::make_unique<Session>(mSetup);
    }
    return *mSession;
}

Session::Setup& Driver::setup() {
    if (mSession) {
        throw Failure{"the game has already started"};
    }
    return mSetup;
}

void Driver::runPass(Player* player) {
    Session& running = session();
    // The player acts before the pass, so that the pass sees its input. Flushing after it puts a
    // recording error down to the script line being run.
    if (player != nullptr) {
        player->act(running);
    }
    running.runPass();
    if (mRecording) {
        require(mRecording->flush(), "recording");
    }
    if (mIsTracing) {
        mOutput << readState(running) << '\n';
    }
}

void Driver::seed(Arguments& arguments) {
    setup().seed = arguments.integer(-kMaxCount, kMaxCount);
}

void Driver::documents(Arguments& arguments) {
    setup().documents = absolute(arguments.path());
}

void Driver::root(Arguments& arguments) {
    setup().root = absolute(arguments.path());
}

void Driver::os(Arguments& arguments) {
    setup().osBrand = arguments.word();
}

void Driver::size(Arguments& arguments) {
    // Braces evaluate from left to right, which keeps the width ahead of the height.
    const host::PixelSize size{static_cast<int>(arguments.integer(0, kMaxWindowSize)),
                               static_cast<int>(arguments.integer(0, kMaxWindowSize))};
    if (mSession) {
        mSession->resize(size);
    } else {
        mSetup.size = size;
    }
}

void Driver::set(Arguments& arguments) {
    // Opens the session without finishing start-up, so that a setting can reach the constants
    // before it; `session` repeats the ones remembered here.
    Session& opened = openSession();
    const Setting setting = parseSetting(arguments, opened.isStarted());
    setting(opened.game.constants);
    if (!opened.isStarted()) {
        mEarlySettings.push_back(setting);
    }
}

void Driver::stick(Arguments& arguments) {
    Vec2& stick = session().host.input.pad.sticks.at(arguments.integer(1, 2) - 1);
    stick = {arguments.number(-1.0, 1.0), arguments.number(-1.0, 1.0)};
}

void Driver::button(Arguments& arguments) {
    // The order must match `pad.buttons`, as the place of the word is the index.
    constexpr std::array<std::string_view, 4> kButtons{"O", "U", "Y", "A"};
    constexpr std::array<std::string_view, 2> kPositions{"up", "down"};
    bool& isHeld = session().host.input.pad.buttons.at(arguments.choice(kButtons));
    isHeld = arguments.choice(kPositions) == 1;
}

void Driver::back(Arguments& /*arguments*/) {
    session().host.pressBack();
    if (session().isClosed()) {
        session().host.core.log.write("playtest: back has closed the game; the script ends here");
    }
}

void Driver::key(Arguments& arguments) {
    const std::string_view character = arguments.word();
    // Counts bytes, so a character that takes several in UTF-8 is refused.
    if (character.size() != 1) {
        throw Failure{"a key is one character"};
    }
    session().host.input.keyboard.type(character.front());
}

void Driver::choose(Arguments& arguments) {
    const auto* item = std::ranges::find(kMenuItems, arguments.word(), &MenuItem::text);
    if (item == kMenuItems.end()) {
        throw Failure{"the menu has no such item"};
    }
    MenuChooser chooser(*item);
    const double deadline = session().clock.now() + kChooseTimeLimit;
    // Two phases share one deadline: first passes run until the chooser is on the page, then until
    // it is no longer there.
    for (const bool isOnPage : {false, true}) {
        while (chooser.isOnPage(session()) == isOnPage) {
            if (session().clock.now() >= deadline) {
                throw Failure{isOnPage && session().game.constants.FirstTimePlay
                                  ? "the menu hides that item while FirstTimePlay is set"
                                  : "the item could not be reached"};
            }
            runPass(&chooser);
        }
    }
    // Lets go of the sticks, which the chooser may have left tilted.
    session().host.input.pad.sticks = {};
}

void Driver::autoplay(Arguments& arguments) {
    constexpr std::array<std::string_view, 4> kModes{"on", "careless", "random", "off"};
    const std::string_view mode = kModes.at(arguments.choice(kModes));
    // Whoever takes over finds the controller lying at rest.
    if (mPlayer) {
        session().host.input.pad = {};
    }
    if (mode == "off") {
        mPlayer = nullptr;
    } else if (mode == "random") {
        mPlayer = std::make_unique<RandomPlayer>(mSetup.seed);
    } else {
        mPlayer = std::make_unique<AutoPlayer>(Skill{.isCareless = mode == "careless"});
    }
}

void Driver::runPasses(Arguments& arguments) {
    // Makes "run 0" start the game too.
    session();
    for (long passes = arguments.integer(0, kMaxCount); passes > 0; --passes) {
        runPass(mPlayer.get());
    }
}

void Driver::until(Arguments& arguments) {
    const StateField* field = findStateField(arguments.word());
    if (field == nullptr) {
        throw Failure{"the state has no such field"};
    }
    const std::string_view wanted = arguments.word();
    const double deadline = session().clock.now() + arguments.number(0.0, kMaxCount);
    // Tested before the first pass: a state that already fits runs none, and a limit of 0 is a
    // plain check.
    while (!matches(field->read(session()), wanted)) {
        if (session().clock.now() >= deadline) {
            throw Failure{"ran out of time at " + field->read(session()).dump()};
        }
        runPass(mPlayer.get());
    }
}

void Driver::state(Arguments& /*arguments*/) {
    // Flushes, unlike the trace, so that a reader gets the state at once.
    mOutput << readState(session()) << std::endl;
}

void Driver::trace(Arguments& arguments) {
    mIsTracing = arguments.flag();
}

void Driver::shot(Arguments& arguments) {
    const std::string path = absolute(arguments.path());
    const host::Image image = require(session().host.device.capture(), "no picture");
    require(session().host.core.files.write(path, require(host::encodePng(image), path)), path);
}

void Driver::record(Arguments& arguments) {
    // Flushing right after opening reports a file that cannot be written at this line and not at a
    // later pass.
    require(mRecording.emplace(arguments.path()).flush(), "recording");
    // The tap reaches the recording through `this`, so the driver must stay in place while the
    // session plays sound.
    session().sound.setTap(
        [this](std::span<const host::Frame> block) { mRecording->write(block); });
}

}  // namespace lumenfold::playtest
