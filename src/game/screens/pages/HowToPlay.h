#pragma once

#include <array>
#include <optional>

#include "game/play/GameInput.h"
#include "game/screens/common/PageFrame.h"
#include "game/screens/pages/HowToPlayImage.h"
#include "game/screens/pages/HowToPlayPages.h"
#include "game/screens/pages/PageScreenDependencies.h"
#include "host/core/Scheduler.h"

namespace lumenfold {

/// Five pages that teach the game, each built step by step. The first stick turns them and A
/// leaves; neither counts while a page is being built. The caller clears the text lines afterwards.
class HowToPlay {
public:
    using Dependencies = PageScreenDependencies;

    HowToPlay(const Dependencies& uses, CVCommon::Graphics& graphics);

    void Init();
    /// A resize ends the screen. Text and pictures have the new size on the next visit.
    void UpdateSize();
    /// Starts at page 1.
    void BeginHowToPlay();
    void Update(GameInputs inputs, GameButtons buttons);
    /// False once the player has left or the screen has been ended.
    bool IsHowToPlayShowing() const { return mUpdateThread && mUpdateThread->isRunning(); }
    void EndHowToPlay();

private:
    enum class SelectionType {
        mSelectionTypeNone,
        mSelectionTypeMenu,
        mSelectionTypeForward,
        mSelectionTypeBack
    };

    /// The key that the player is on in a pass: either held, or just let go.
    struct Selection {
        SelectionType type = SelectionType::mSelectionTypeNone;
        bool isHeld = false;
    };

    static Selection ReadSelection(const GameInput& stick, const GameButton& exitButton);
    void Press(SelectionType type);

    host::Task UpdateThread();
    /// Takes its waits off `remaining`, the seconds for which the page's lines are to last.
    host::Task BuildPage(HowToPlayPages::Page page, double& remaining);
    void ShowStep(const HowToPlayPages::Step& step, double lifetime);
    void ShowIllustration(const HowToPlayPages::Illustration& illustration);
    HowToPlayImage& Image(HowToPlayPages::Picture picture);

    Dependencies mUses;
    CVCommon::Graphics& mGraphics;
    PageFrame mFrame;
    std::array<HowToPlayImage, HowToPlayPages::kPictureCount> mImages;
    double mLetterSize = 0.0;
    /// From 1; 0 before the first is complete.
    int mCurrentPage = 0;
    /// All that `Update` tells the task. The number after the last page's ends the screen.
    int mDesiredPage = 0;
    bool mAllowInput = true;
    std::optional<host::TaskHandle> mUpdateThread;
};

}  // namespace lumenfold
