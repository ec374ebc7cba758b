/*
 * Reveals the leaderboard line by line in a scheduled task, while Update handles the exit button.
 * The two meet in mDesiredPage: Update or TurnTo sets it, and the task compares it with
 * mCurrentPage each time it wakes. A different page clears the lines and starts the reveal over,
 * and the page that leads back to the menu ends the task. The handle stays after that, until
 * HideLeaders drops it.
 */
#include "game/records/showcase/Showcase.h"

#include "game/music/AudioManager.h"
#include "game/records/record/RecordKeeper.h"
#include "game/scene/TextManager.h"

namespace lumenfold {
namespace {

// In drawing heights.
constexpr double kHeaderSize = 1.0 / 20.0;
constexpr double kPreHeaderSize = 1.0 / 35.0;
constexpr double kRowSize = 1.0 / 30.0;
constexpr double kBestRowSize = 1.0 / 20.0;
constexpr double kHeaderY = -0.18;
// This comes to -0.5 across and -0.23 down the y axis, one header letter from the header's own
// line.
constexpr Vec2 kPreHeaderPlace{-10.0 * kHeaderSize, kHeaderY - kHeaderSize};
constexpr Vec2 kTitlePlace{-2.0 * kHeaderSize, -0.2};
constexpr double kLastRowY = 0.225;
constexpr double kProX = -8.0 * kBestRowSize;
// In letters of the keys.
constexpr double kBackArrowColumn = 10.0;
constexpr double kForwardArrowColumn = 15.0;
constexpr double kArrowRelief = 0.15;
// Half the usual relief, so a held arrow looks pressed in.
constexpr double kHeldArrowRelief = 0.075;

// In seconds.
constexpr double kOpeningSleep = 0.35;
constexpr double mStandardSleep = 0.1;
/// Before the best row, and after it.
constexpr double mLongSleep = 0.5;
// Between the best row and the "pro" beside it.
constexpr double mProSleep = 1.0;
/// The lines stay until they are cleared.
constexpr double mLongTime = 9999999.0;
/// A press that was meant for the screen before must not close this one.
constexpr double kInputGuard = 1.0;

constexpr int kNumRows = LeaderboardRecord::kNumRows;

}  // namespace

// mUses is declared first in the class and so is ready when the rows and the frame are built from
// it.
Showcase::Showcase(const Dependencies& uses)
    : mUses(uses.screen),
      mRecord(uses.record),
      mRows(uses.log, mUses.constants.Leaderboards, uses.gameService),
      mFrame(mUses.ToLettering()) {}

void Showcase::ShowHighScores() {
    // A finished task still has its handle and isn't started again here, so HideLeaders has to run
    // between two showings. The task sleeps before it reads any page state, which leaves time for
    // the settings below.
    if (!mUpdateThread) {
        mUpdateThread = mUses.scheduler.start(UpdateThread());
    }
    mCurrentPage.reset();
    mDesiredPage = Page::Personal;
    mPageIndex = 1;
    mEatInputTimer = kInputGuard;

    mHeight = mUses.constants.ValidDrawHeight;
    mFrame.Show("leaders", kHeaderSize * mHeight, kHeaderY * mHeight);
    mFrame.ShowArrows(kBackArrowColumn, kForwardArrowColumn);
    mUses.ToLettering().Write(mPreHeader, "full.mix");
    mPreHeader.SetSize(kPreHeaderSize * mHeight);
    mPreHeader.SetPosition({kPreHeaderPlace * mHeight, kScreenPropZ});
    mPreHeader.SetColor(mUses.constants.Color1.withAlpha(1.0));
}

bool Showcase::Update(GameButtons buttons) {
    if (!mUpdateThread) {
        return true;
    }
    if (!mRows.HasGameService()) {
        mFrame.SetArrowsVisible(false);
    }
    const GameButton& exitButton = PageFrame::ExitButton(buttons);
    mFrame.PositionEsc(exitButton.mActive);
    mEatInputTimer -= mUses.constants.FrameStep;
    // A release during the guard time is dropped, not kept for later.
    if (exitButton.IsReleased() && mEatInputTimer <= 0.0) {
        mDesiredPage = Page::mBackToMenuSelection;
        mUses.audio.PlaySound("Zelkan/SFX/MenuSelect");
    }
    return false;
}

void Showcase::HideLeaders() {
    // Without the handle Update reports that the showcase is closed.
    mUpdateThread.reset();
    mRows.StopWaiting();
    mFrame.Hide();
    mPreHeader.Clear();
}

void Showcase::UpdateSize() {
    // Lines already on the screen were laid out for the old mHeight.
    if (AreLeadersShowing()) {
        HideLeaders();
    }
}

void Showcase::PositionNavArrow(PageFrame::Arrow arrow, bool isHeld) {
    RaisedKey& key = mFrame.ArrowKey(arrow);
    key.Raise({.offset = key.LetterSize() * (isHeld ? kHeldArrowRelief : kArrowRelief),
               .lean = RaisedKey::Lean::Left,
               .shadowColor = kBlack});
}

host::Task Showcase::UpdateThread() {
    co_await mUses.scheduler.sleep(kOpeningSleep);
    // The record has to be there before SetupLeaders copies it.
    mRecord.LoadHighScores();
    // The empty mCurrentPage differs from any page, so the first turn prepares one. Leaving also
    // goes through the else branch, which clears the lines before the loop ends.
    while (mCurrentPage != Page::mBackToMenuSelection) {
        if (mCurrentPage == mDesiredPage) {
            co_await mUses.scheduler.sleep(DisplayLeaders());
        } else {
            mUses.text.ClearAll();
            mPageIndex = 1;
            mCurrentPage = mDesiredPage;
            SetupLeaders(mDesiredPage);
        }
    }
}

void Showcase::SetupLeaders(Page page) {
    mUses.text.SetFadeAttributes(0.0, 0.0);
    mUses.text.SetTextAttributes(kRowSize * mHeight, mUses.constants.Color3);
    mRows.CopyRecord();
    // Without a game service the personal page is the plain record and gets no title.
    if (page == Page::Personal && mRows.HasGameService()) {
        ShowTitle("personal");
    } else if (page == Page::Friends) {
        ShowTitle("friends");
        mRows.Request(host::PlayerScope::FriendsOnly);
    } else if (page == Page::World) {
        ShowTitle("world");
        mRows.Request(host::PlayerScope::Everyone);
    }
}

double Showcase::DisplayLeaders() {
    // The steps count up while the ranks count down: step 1 shows rank 10, step 10 shows rank 1,
    // and step 11 gives 0, which stands for "pro". From step 12 the rank is -1 and the reveal
    // idles.
    const int rank = kNumRows + 1 - mPageIndex;
    // The step doesn't advance here, so a page that waits for its rows begins with the tenth once
    // they are in.
    if (mRows.IsWaiting() || rank < 0) {
        return mStandardSleep;
    }
    ++mPageIndex;
    const Constants& constants = mUses.constants;
    mUses.text.SetFadeAttributes(0.0, 0.0);
    if (rank > 1) {
        ShowRow(rank, kRowSize * mHeight, constants.Color2);
        mUses.audio.PlaySound("Zelkan/SFX/Score_Show");
        // The longer pause after the second place holds back the best row.
        return rank == 2 ? mLongSleep : mStandardSleep;
    }
    if (rank == 1) {
        ShowRow(rank, kBestRowSize * mHeight, constants.Color1);
        mUses.audio.PlaySound("Zelkan/SFX/Score_Leader");
        return mProSleep;
    }
    mUses.text.SetTextAttributes(kBestRowSize * mHeight, constants.SpecialColor);
    mUses.text.AddLine("pro", kProX * mHeight, RowY(1), mLongTime);
    mUses.audio.PlaySound("Zelkan/SFX/Score_Pro");
    // The bot gives no exit press here, so the last step leaves the screen by itself.
    if (constants.TouchBotEnabled) {
        mDesiredPage = Page::mBackToMenuSelection;
    }
    return mStandardSleep;
}

void Showcase::ShowRow(int rank, double letterSize, Color color) const {
    const Constants& constants = mUses.constants;
    // An empty LeaderboardIndex equals no rank. On the other pages the ranks belong to other
    // lists, so nothing is marked there.
    const bool isLastGame = mCurrentPage == Page::Personal && constants.LeaderboardIndex == rank;
    mUses.text.SetTextAttributes(letterSize, isLastGame ? constants.SpecialColor : color);

    // Initials and score each keep one small letter off the centre line.
    const double gap = kRowSize * mHeight;
    // At a height of 900 the gap is 30. The best row has letters of 45, so its initials are 135
    // wide and start at -165, which makes them end at -30 like those of the smaller rows.
    const double initialsWidth = letterSize * LeaderboardRow::kNumInitials;
    const LeaderboardRow& row = mRows.Row(rank);
    mUses.text.AddLine(row.initials, -gap - initialsWidth, RowY(rank), mLongTime);
    mUses.text.AddLine(row.score, gap, RowY(rank), mLongTime);
}

void Showcase::ShowTitle(std::string_view title) const {
    mUses.text.AddLine(title, kTitlePlace.x * mHeight, kTitlePlace.y * mHeight, mLongTime);
}

double Showcase::RowY(int rank) const {
    // The tenth row lies at 0.225 of the height and each better one a small letter nearer the
    // header, which puts the first at -0.075.
    return (kLastRowY - kRowSize * (kNumRows - rank)) * mHeight;
}

}  // namespace lumenfold
