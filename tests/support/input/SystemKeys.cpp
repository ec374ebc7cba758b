/*
 * Puts made-up keyboard events into SDL's own queue, where the host's event loop finds them like
 * real ones.
 */
#include "support/input/SystemKeys.h"

#include <algorithm>

#include <SDL.h>

namespace lumenfold::test {
namespace {

void pushKey(SDL_Keycode code, bool down, bool isRepeat) {
    SDL_Event event{.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                            .repeat = static_cast<Uint8>(isRepeat),
                            .keysym = {.sym = code}}};
    SDL_PushEvent(&event);
}

}  // namespace

void pushKeyDown(SDL_Keycode code, std::string_view typed, bool isRepeat) {
    pushKey(code, true, isRepeat);
    if (!typed.empty()) {
        pushText(typed);
    }
}

void pushKeyUp(SDL_Keycode code) {
    pushKey(code, false, false);
}

void pushText(std::string_view typed) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // Text longer than the event's buffer is cut at a byte count; the last byte stays zero from
    // the initialisation and ends the string.
    std::copy_n(typed.begin(), std::min(typed.size(), sizeof(event.text.text) - 1),
                event.text.text);
    SDL_PushEvent(&event);
}

}  // namespace lumenfold::test
