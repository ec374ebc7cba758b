#pragma once

#include <optional>
#include <string_view>

#include "game/records/showcase/ShowcaseRows.h"
#include "game/screens/common/PageFrame.h"
#include "game/screens/pages/PageScreenDependencies.h"
#include "host/core/Scheduler.h"

namespace lumenfold {

class RecordKeeper;

/// The screen that reveals the top ten, from the tenth place up, in a task of its own. A leaves it.
/// The caller clears the text lines afterwards.
class Showcase {
public:
    enum class Page { Personal = 1, Friends, World, mBackToMenuSelection };

    struct Dependencies {
        PageScreenDependencies screen;
        const Log& log;
        RecordKeeper& record;
        /// Null where the platform has none.
        host::GameService* gameService = nullptr;
    };

    explicit Showcase(const Dependencies& uses);

    /// Opens on the personal page.
    void ShowHighScores();
    /// True when the showcase is closed.
    bool Update(GameButtons buttons);
    /// False once the player has left or the showcase has been closed.
    bool AreLeadersShowing() const { return mUpdateThread && mUpdateThread->isRunning(); }
    /// Closes it at any moment, also when it is closed.
    void HideLeaders();
    /// A resize closes it.
    void UpdateSize();

    /// The page begins when the reveal next wakes. No input leads to the friends and world pages.
    void TurnTo(Page page) { mDesiredPage = page; }
    void PositionNavArrow(PageFrame::Arrow arrow, bool isHeld);

private:
    host::Task UpdateThread();
    void SetupLeaders(Page page);
    /// One step of the reveal. Returns the seconds until the next.
    double DisplayLeaders();
    void ShowRow(int rank, double letterSize, Color color) const;
    void ShowTitle(std::string_view title) const;
    double RowY(int rank) const;

    PageScreenDependencies mUses;
    RecordKeeper& mRecord;
    ShowcaseRows mRows;
    PageFrame mFrame;
    BlockWord mPreHeader;
    /// The drawing height when the showcase opened, of which all its sizes are shares.
    double mHeight = 0.0;

    /// Absent until the first page has been prepared.
    std::optional<Page> mCurrentPage;
    /// All that `Update` tells the task.
    Page mDesiredPage = Page::Personal;
    /// The step of the reveal, from 1.
    int mPageIndex = 0;
    double mEatInputTimer = 0.0;
    std::optional<host::TaskHandle> mUpdateThread;
};

}  // namespace lumenfold
