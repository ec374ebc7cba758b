/*
 * Builds the leaderboard, the initials entry and the achievements from one set of dependencies,
 * and leaves starting them to the caller. The entry is given the leaderboard built here, which is
 * why leaderboard is declared before it.
 */
#include "game/records/Records.h"

#include <vector>

#include "game/scene/Scene.h"
#include "host/core/Core.h"

namespace lumenfold {

Records::Records(const Dependencies& uses)
    : leaderboard({.core = uses.core,
                   .constants = uses.constants,
                   .screen = {.constants = uses.constants,
                              .scheduler = uses.core.scheduler,
                              .audio = uses.audio,
                              .stage = uses.scene.renderer,
                              .font = uses.scene.font,
                              .text = uses.scene.textManager},
                   .gameService = uses.gameService}),
      entry({.constants = uses.constants,
             .audio = uses.audio,
             .stage = uses.scene.renderer,
             .font = uses.scene.font,
             .leaderboard = leaderboard}),
      achievement(uses.core.log, uses.core.environment, uses.gameService),
      mGameService(uses.gameService) {}

void Records::InitAchievements() {
    // A local list in the form the achievement module takes; each text is copied into a string of
    // its own.
    std::vector<CVCommon::Achievement::Info> definitions;
    for (const Constants::AchievementInfo& info : Constants::Achievements) {
        definitions.push_back({.key = std::string(info.key),
                               .type = std::string(info.type),
                               .nNumRequired = info.nNumRequired,
                               .sGameCenterKey = std::string(info.sGameCenterKey)});
    }
    achievement.init(definitions);
}

// The null test has to come first, as a platform may have no service. An empty alias counts as not
// signed in. The service is asked on each call, so a later sign-in is noticed.
bool Records::IsPlayerSignedIn() const {
    return mGameService != nullptr && !mGameService->playerAlias().empty();
}

}  // namespace lumenfold
