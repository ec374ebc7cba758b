/*
 * Bundles references to the game's modules so that the flow classes can be handed one object
 * instead of many. It owns nothing: every reference must be bound when the struct is built, can't
 * be rebound later, and needs its module to outlive it.
 */
#pragma once

namespace lumenfold {

// Declarations suffice for reference members; a file that calls into a module includes its header
// itself.
class AudioManager;
class ChargeManager;
class ColorManager;
class Credits;
class DebugAids;
class GameRing;
class HUD;
class HowToPlay;
class InputVisuals;
class Leaderboard;
class LeaderboardEntryTouch;
class OpponentScore;
class PatternManager;
class PauseScreen;
class PlayAchievements;
class Post;
class PostManager;
class Score;
class TextManager;
class UI;
struct Constants;

/// The modules that the flow conducts from state to state. `Game` owns them.
struct Modules {
    Constants& constants;
    AudioManager& audio;

    ColorManager& colors;
    TextManager& text;

    GameRing& ring;
    ChargeManager& charges;
    PatternManager& patterns;
    InputVisuals& inputVisuals;
    Score& score;
    OpponentScore& rivals;

    UI& ui;
    HUD& hud;
    PauseScreen& pauseScreen;
    Credits& credits;
    HowToPlay& howToPlay;

    Leaderboard& leaderboard;
    LeaderboardEntryTouch& leaderboardEntry;
    PlayAchievements& achievements;

    Post& post;
    PostManager& looks;

    DebugAids& debug;
};

}  // namespace lumenfold
