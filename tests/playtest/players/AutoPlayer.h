#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "playtest/players/Player.h"
#include "playtest/players/auto/BeamPilot.h"
#include "playtest/players/auto/CursorPilot.h"
#include "playtest/players/auto/Eyes.h"
#include "playtest/players/auto/Skill.h"
#include "playtest/players/auto/Tremor.h"

namespace lumenfold {
class Game;
}

namespace lumenfold::playtest {

/// Plays a game with the two sticks, by what the screen shows. It ends any pause and gets through
/// the tutorials. From the splashes it goes on to the menu; that and the other screens it leaves
/// alone.
class AutoPlayer final : public Player {
public:
    /// The seed is for the errors of its thumbs.
    explicit AutoPlayer(const Skill& skill = {}, std::uint64_t seed = 1);

    void act(Session& session) override;

private:
    std::array<Vec2, 2> play(Game& game);

    Skill mSkill;
    Eyes mEyes;
    /// Only while there is a beam to play.
    std::optional<BeamPilot> mBeamPilot;
    CursorPilot mCursorPilot;
    std::array<Tremor, 2> mTremors;
    bool mHoldsSticks = false;
};

}  // namespace lumenfold::playtest
