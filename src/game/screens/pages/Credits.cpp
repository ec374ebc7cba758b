/*
 * Plays the credits as a task on the scheduler, which walks through the pages and sleeps between
 * lines. Update only watches the exit button and reports its release; ending the roll is left to
 * the caller. Dropping the task handle stops the roll but leaves its lines in the text pool.
 */
#include "game/screens/pages/Credits.h"

#include "game/music/AudioManager.h"
#include "game/scene/TextManager.h"
#include "game/screens/common/LetterSizes.h"
#include "game/screens/pages/CreditsPages.h"

namespace lumenfold {
namespace {

constexpr double kHeaderLettersPerHeight = 20.0;
/// In drawing heights.
constexpr double kHeaderY = -0.2;
/// In letters.
constexpr double kNameIndent = 3.0;
/// In seconds, in and out.
constexpr double kFade = 1.0;

}  // namespace

Credits::Credits(const Dependencies& uses) : mUses(uses), mFrame(uses.ToLettering()) {}

void Credits::Init() {
    mUpdateThread.reset();
    mLetterSize = mUses.constants.ValidDrawHeight / kLargeText.lettersPerHeight;
}

void Credits::UpdateSize() {
    if (AreCreditsShowing()) {
        EndCredits();
    }
}

void Credits::BeginCredits() {
    // The handle stays set after the roll has run out, so EndCredits has to come before a new
    // start.
    if (!mUpdateThread) {
        mUpdateThread = mUses.scheduler.start(UpdateThread());
    }
    const double height = mUses.constants.ValidDrawHeight;
    mFrame.Show("credits", height / kHeaderLettersPerHeight, kHeaderY * height);
}

bool Credits::Update(GameButtons buttons) {
    if (!mUpdateThread) {
        return false;
    }
    const GameButton& exit = PageFrame::ExitButton(buttons);
    mFrame.PositionEsc(exit.mActive, mLetterSize);
    if (exit.IsReleased()) {
        mUses.audio.PlaySound("Zelkan/SFX/MenuSelect");
    }
    return exit.IsReleased();
}

void Credits::EndCredits() {
    mUpdateThread.reset();
    mFrame.Hide();
}

host::Task Credits::UpdateThread() {
    mUses.text.SetFadeAttributes(kFade, kFade);
    for (const CreditsPage& page : CreditsRoll()) {
        co_await ShowPage(page);
    }
}

// The page is held by reference across the sleeps, so it has to outlive the task. It needs at
// least one line, and its waits have to add up to less than its duration.
host::Task Credits::ShowPage(const CreditsPage& page) {
    mLetterSize = mUses.constants.ValidDrawHeight / page.size.lettersPerHeight;
    if (page.leadIn > 0.0) {
        co_await mUses.scheduler.sleep(page.leadIn);
    }

    // Each line lives for what is left of the page, so that all fade out together.
    double remaining = page.duration;
    double row = page.firstRow;
    AddLine(page, page.lines.front(), row, remaining);
    for (const CreditsLine& line : page.lines.subspan(1)) {
        if (line.style.wait > 0.0) {
            co_await mUses.scheduler.sleep(line.style.wait);
            remaining -= line.style.wait;
        }
        row += line.style.rows;
        AddLine(page, line, row, remaining);
    }
    co_await mUses.scheduler.sleep(remaining);
}

void Credits::AddLine(const CreditsPage& page, const CreditsLine& line, double row,
                      double lifetime) {
    using enum CreditsStyle::Column;
    // In large text, headings start at -9 letters and names at -9 + 3 = -6.
    const double indent = line.style.column == Name ? kNameIndent : 0.0;
    const double x = line.style.column == Centered
                         ? CenteredX(line.text, mLetterSize)
                         : (page.size.headingColumn + indent) * mLetterSize;

    mUses.text.SetTextAttributes(mLetterSize, mUses.constants.*line.style.color);
    mUses.text.AddLine(line.text, x, row * mLetterSize, lifetime);
}

}  // namespace lumenfold
