#pragma once

// The pages, items, places and phases of the menu, the tutorials and the other screens.

namespace lumenfold {

enum class MenuDepth { mMenuDepthMenu = 0, mMenuDepthOptions = 1 };
using enum MenuDepth;

/// An item's number is its place among the records of its page's pattern file, counted from 1, so
/// it means something only together with the page.
enum class MenuSelection {
    mMenuSelectionNone = 0,

    mMenuSelectionPlay = 1,
    /// A full-mix game.
    mMenuSelectionFreePlay = 2,
    mMenuSelectionLeaders = 3,
    mMenuSelectionOptions = 4,

    mMenuSelectionHowToPlay = 1,
    mMenuSelectionCredits = 2,
    /// Back to the main menu.
    mMenuSelectionMenu = 3,
};
using enum MenuSelection;

/// How a menu label is fading.
enum class MenuDrawState {
    mMenuDrawStateNone,
    mMenuDrawStateIn,
    mMenuDrawStateShow,
    mMenuDrawStateOut,
};
using enum MenuDrawState;

/// The places beside the ring that a label can take.
enum class HUDPosition {
    mHUDPositionPlay,
    mHUDPositionFullMix,
    mHUDPositionLeaders,
    mHUDPositionOptions,
    mHUDPositionHowToPlay,
    mHUDPositionCredits,
    mHUDPositionBack,
    /// The labels of the tutorials in play.
    mHUDPositionBit,
    mHUDPositionStarter,
    mHUDPositionVQ,
    mHUDPositionFullScreen,
    mHUDPositionHold1,
    mHUDPositionHold2,
};
using enum HUDPosition;

enum class TutorialType {
    mTutorialTypeNone,
    mTutorialTypeBad,
    mTutorialTypePoint,
    mTutorialTypeHold,
    mTutorialTypeThrow,
};
using enum TutorialType;

enum class TutorialState {
    mTutorialStateNone,
    mTutorialStateEnterTutorial,
    mTutorialStateWaitTutorial,
    mTutorialStateExitTutorial,
};
using enum TutorialState;

enum class PauseScreenReturn {
    /// Stay paused.
    mPauseScreenReturnNone,
    /// Skip to the next level.
    mPauseScreenReturnNext,
    /// End the game.
    mPauseScreenReturnQuit,
};
using enum PauseScreenReturn;

/// Which new ability the banner announces.
enum class UINewAbilityState { UINewAbilityStateNone, UINewAbilityStateThrow };
using enum UINewAbilityState;

enum class LeaderboardEntryState {
    LeaderboardEntryStateEnter,
    LeaderboardEntryStateSelection,
    LeaderboardEntryStateExit,
};
using enum LeaderboardEntryState;

}  // namespace lumenfold
