/*
 * Merges the connected controllers into one PadState. handle() must see the events between two
 * readings: it opens and closes controllers and notes button presses, which read() then joins with
 * the buttons held at that moment. If the controller subsystem cannot start, that is logged rather
 * than thrown, so the other input goes on.
 */
#include "host/input/Pads.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/Math.h"

namespace lumenfold::host {
namespace {

/// In the order of `PadButton`. The screens name the buttons, so the mapping goes by label.
constexpr std::array kButtons{SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                              SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_A};

constexpr std::array<std::array<SDL_GameControllerAxis, 2>, 2> kStickAxes{{
    {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY},
    {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY},
}};

double readAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    // SDL's axes run from -32768 to 32767, so one end would fall slightly below -1 without the
    // limit.
    return std::max(-1.0,
                    SDL_GameControllerGetAxis(controller, axis) / double{SDL_JOYSTICK_AXIS_MAX});
}

}  // namespace

Pads::Pads(Log& log) : mLog(log), mIsAvailable(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!mIsAvailable) {
        mLog.write(fmt::format("No pads can be read: {}", SDL_GetError()));
    }
}

Pads::~Pads() {
    // Each controller's deleter calls into SDL, so the list is emptied before the subsystem is
    // left.
    mControllers.clear();
    if (mIsAvailable) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool Pads::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            mControllers.emplace_back(controller, SDL_GameControllerClose);
            mLog.write("Pad connected");
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // The controllers themselves are asked which are gone, not the event; erasing one closes
        // it through its deleter.
        std::erase_if(mControllers, [](const Controller& controller) {
            return SDL_GameControllerGetAttached(controller.get()) == SDL_FALSE;
        });
        mLog.write("Pad disconnected");
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        const int button = event.cbutton.button;
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            mTapped[i] = mTapped[i] || button == kButtons[i];
        }
        return button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_BACK;
    }
    return false;
}

PadState Pads::read() {
    // Taking the taps also clears them, so each shows in one reading unless its button is still
    // held.
    PadState state{.buttons = std::exchange(mTapped, {})};
    for (const Controller& controller : mControllers) {
        for (std::size_t i = 0; i < kStickAxes.size(); ++i) {
            const Vec2 stick{readAxis(controller.get(), kStickAxes[i][0]),
                             readAxis(controller.get(), kStickAxes[i][1])};
            // Each stick comes from the controller that pushes it furthest: (0.3, 0.4), with
            // squared length 0.25, beats (0.4, 0), with 0.16.
            if (Math::lengthSquared(stick) > Math::lengthSquared(state.sticks[i])) {
                state.sticks[i] = stick;
            }
        }
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            state.buttons[i] =
                state.buttons[i] || SDL_GameControllerGetButton(controller.get(), kButtons[i]) != 0;
        }
    }
    return state;
}

}  // namespace lumenfold::host
