/*
 * Fills the displayed rows by copying the record or from an asynchronous answer of the game
 * service. The registered callback captures this object, so StopWaiting has to withdraw it before
 * destruction. CopyRecord withdraws it too, lest a late answer replace the copied rows.
 */
#include "game/records/showcase/ShowcaseRows.h"

#include "base/Log.h"
#include "game/Constants.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {

void ShowcaseRows::CopyRecord() {
    StopWaiting();
    DisplayLB = mRecord.rows;
}

void ShowcaseRows::Request(host::PlayerScope scope) {
    if (mGameService == nullptr) {
        return;
    }
    WaitForScoreReport = true;
    mHasAskedService = true;
    // Registered before the request, so that even an immediate answer is received.
    mGameService->setScoreCallback([this](const auto& scores) { Receive(scores); });
    mGameService->requestScores(Constants::IOSLeaderboardID, scope);
}

void ShowcaseRows::StopWaiting() {
    if (mHasAskedService) {
        mGameService->setScoreCallback({});
    }
    mHasAskedService = false;
    WaitForScoreReport = false;
}

void ShowcaseRows::Receive(const host::GameService::Scores& scores) {
    WaitForScoreReport = false;
    if (!scores) {
        mLog.Trace(TT_Warning, "Couldn't fetch the scores: " + scores.reason());
        return;
    }
    if (scores->empty()) {
        return;
    }
    DisplayLB.clear();
    for (const host::ScoreRecord& score : *scores) {
        DisplayLB.push_back(
            {native::CVZel::ValueToInitials(score.context), std::to_string(score.value)});
    }
    // Pads a short answer with placeholders and cuts a long one to kNumRows.
    DisplayLB.resize(LeaderboardRecord::kNumRows, {"...", "0"});
}

}  // namespace lumenfold
