#pragma once

#include <string_view>

#include <SDL_keycode.h>

namespace lumenfold::test {

/// Queues a press of the key `code` as the system sends it to the desktop host: the key, then the
/// characters that the press types, if any. A key held down repeats its press.
void pushKeyDown(SDL_Keycode code, std::string_view typed = {}, bool isRepeat = false);
void pushKeyUp(SDL_Keycode code);
/// Characters that arrive with no key of their own, as from an input method.
void pushText(std::string_view typed);

}  // namespace lumenfold::test
