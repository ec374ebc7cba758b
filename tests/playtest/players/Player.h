#pragma once

namespace lumenfold::playtest {

class Session;

/// Someone at the controller.
class Player {
public:
    virtual ~Player() = default;

    /// Looks at the game and sets the input for its next pass.
    virtual void act(Session& session) = 0;
};

}  // namespace lumenfold::playtest
