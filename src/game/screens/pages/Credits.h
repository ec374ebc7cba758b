#pragma once

#include <optional>

#include "game/screens/common/PageFrame.h"
#include "game/screens/pages/PageScreenDependencies.h"
#include "host/core/Scheduler.h"

namespace lumenfold {

struct CreditsLine;
struct CreditsPage;

/// The credits: a roll of pages whose lines fade in one by one and out together. The lines belong
/// to the text pool, which the caller updates, and clears afterwards.
class Credits {
public:
    using Dependencies = PageScreenDependencies;

    explicit Credits(const Dependencies& uses);

    void Init();
    /// A resize ends the roll.
    void UpdateSize();
    /// Starts the roll from its first page, unless it is running.
    void BeginCredits();
    /// True when the player has just asked to leave.
    bool Update(GameButtons buttons);
    /// False once the roll has run out or been ended.
    bool AreCreditsShowing() const { return mUpdateThread && mUpdateThread->isRunning(); }
    void EndCredits();

private:
    host::Task UpdateThread();
    host::Task ShowPage(const CreditsPage& page);
    void AddLine(const CreditsPage& page, const CreditsLine& line, double row, double lifetime);

    Dependencies mUses;
    PageFrame mFrame;
    /// Of the page that is showing.
    double mLetterSize = 0.0;
    std::optional<host::TaskHandle> mUpdateThread;
};

}  // namespace lumenfold
