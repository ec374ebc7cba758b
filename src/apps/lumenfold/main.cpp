#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "game/Game.h"
#include "host/Host.h"
#include "host/audio/DesktopSound.h"
#include "host/render/window/WindowDisplay.h"
#include "library/kiln/EditorChannel.h"

namespace lumenfold {
namespace {

void RunGame() {
    host::SystemClock clock;
    host::WindowDisplay window;
    host::Host host(clock, window,
                    {.root = host::programFolder(),
                     .environment = host::Environment::ofDesktop("Lumenfold"),
                     .seed = std::random_device()()});
    host::DesktopSound sound(host.core);
    const auto game = std::make_unique<Game>(host, Game::Services{.sound = &sound.events()});
    game->InitGame();

    // A development build that was started by an editor host reloads what changes on disk.
    std::optional<CVKiln::EditorChannel> editor;
    if (native::CVZel::IsDevBuild() && CVKiln::EditorChannel::isStandardInputPiped()) {
        editor.emplace(host.core.log, game->library.debugger);
    }

    host.runOnDesktop([&] {
        sound.update();
        if (editor) {
            editor->poll();
        }
    });
}

}  // namespace
}  // namespace lumenfold

int main() {
    // A script's background job starts with SIGINT ignored, and the host takes over only those
    // signals that nobody has touched.
    std::signal(SIGINT, SIG_DFL);
    try {
        lumenfold::RunGame();
    } catch (const lumenfold::host::DisplayError& error) {
        lumenfold::Log::toStandardError(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
