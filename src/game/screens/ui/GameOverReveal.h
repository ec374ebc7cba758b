#pragma once

namespace lumenfold {

class AudioManager;
class FinalScore;
class TitleTiles;
struct Constants;

/// The steps in which the game-over screen appears: a word, a word, the digits, the tiles.
class GameOverReveal {
public:
    GameOverReveal(const Constants& constants, AudioManager& audio, FinalScore& score,
                   TitleTiles& tiles)
        : mConstants(constants), mAudio(audio), mScore(score), mTiles(tiles) {}

    void Restart();
    void Update();
    /// Not before the score has stood for a moment, so that sticks still in play don't skip it.
    bool AllowsLeaving() const { return mPostState > mPostStateAllowBackToIntro; }

private:
    void TakeStep();

    /// The seconds between two steps.
    static constexpr double mPostInterval = 0.5;
    static constexpr int mPostStateAllowBackToIntro = 5;

    const Constants& mConstants;
    AudioManager& mAudio;
    FinalScore& mScore;
    TitleTiles& mTiles;
    int mPostState = 0;
    double mPostTimer = mPostInterval;
};

}  // namespace lumenfold
