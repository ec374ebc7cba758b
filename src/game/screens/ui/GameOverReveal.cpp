/*
 * Counts half-second steps and lets each of the first four bring in one piece with its sound.
 * `Restart` must come before another run, since the count is otherwise never set back.
 */
#include "game/screens/ui/GameOverReveal.h"

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/screens/ui/FinalScore.h"
#include "game/screens/ui/TitleTiles.h"

namespace lumenfold {

void GameOverReveal::Restart() {
    mPostState = 0;
    mPostTimer = mPostInterval;
}

void GameOverReveal::Update() {
    mPostTimer -= mConstants.FrameStep;
    if (mPostTimer <= 0.0) {
        ++mPostState;
        mPostTimer = mPostInterval;
        TakeStep();
    }
}

void GameOverReveal::TakeStep() {
    switch (mPostState) {
        case 1:
            mAudio.PlaySound("Zelkan/SFX/GameOver");
            mScore.Reveal(FinalScore::Piece::Final);
            break;
        case 2:
            mAudio.PlaySound("Zelkan/SFX/GameOver");
            mScore.Reveal(FinalScore::Piece::Score);
            break;
        case 3:
            mAudio.PlaySound("Zelkan/SFX/GameOverBig");
            mScore.Reveal(FinalScore::Piece::Digits);
            break;
        case 4:
            mTiles.Show();
            mAudio.PlayGameEndAudio();
            break;
        // Later steps show nothing but still count: leaving is allowed from step 6, three seconds
        // after `Restart`, while the tiles come at two.
        default:
            break;
    }
}

}  // namespace lumenfold
