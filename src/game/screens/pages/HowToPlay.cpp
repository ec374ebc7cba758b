/*
 * Shows the pages of the instructions, with input and page building kept apart. Update reads the
 * controls and writes only a desired page; a scheduled task compares it with the current one,
 * clears the screen and builds the new page step by step. Input is locked while a page is being
 * built. BeginHowToPlay creates the props of the pictures and EndHowToPlay destroys them, so the
 * two belong in pairs.
 */
#include "game/screens/pages/HowToPlay.h"

#include "game/music/AudioManager.h"
#include "game/scene/TextManager.h"
#include "game/scene/ZelFont.h"

namespace lumenfold {

using namespace HowToPlayPages;

namespace {

constexpr double kLettersPerHeight = 30.0;
constexpr double kHeaderLettersPerHeight = 25.0;
// In drawing heights.
constexpr double kHeaderY = -0.225;
/// Of a picture as large as a glyph.
constexpr double kImageSize = 0.25;
// In letters of the keys.
constexpr double kBackArrowColumn = 14.0;
constexpr double kForwardArrowColumn = 19.0;

/// The seconds between two looks at the desired page, and before a page's heading.
constexpr double kStandardSleep = 0.125;
/// The seconds for which a page lasts: so many that none turns by itself in practice.
constexpr double kAutoAdvanceDuration = 99999.0;
/// A page turns by itself this long before its lines would expire.
constexpr double kAutoAdvanceLead = 1.5;

// One past the last page, so that it can't be mistaken for a page to build.
constexpr int kBackToMenuSelection = kPageCount + 1;

constexpr int PageAfter(int page) {
    return page < kPageCount ? page + 1 : 1;
}

// Anything below page 2 wraps round to the last page, as the last page wraps forward to 1.
constexpr int PageBefore(int page) {
    return page > 1 ? page - 1 : kPageCount;
}

}  // namespace

HowToPlay::HowToPlay(const Dependencies& uses, CVCommon::Graphics& graphics)
    : mUses(uses), mGraphics(graphics), mFrame(uses.ToLettering()) {}

void HowToPlay::Init() {
    const MiscSheet sheet = LoadMiscSheet(mGraphics);
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        const Slideshow slideshow = SlideshowOf(static_cast<Picture>(index));
        mImages[index].Init(sheet, slideshow.frames, slideshow.interval);
    }
    // Comes after the images are set up, because it scales them.
    UpdateSize();
}

void HowToPlay::UpdateSize() {
    const double height = mUses.constants.ValidDrawHeight;
    mLetterSize = height / kLettersPerHeight;
    for (HowToPlayImage& image : mImages) {
        image.SetScale(kImageSize * height / ZelFont::kGlyphSize);
    }
    // The lines already shown keep their old size and place, so a running display is ended rather
    // than resized.
    if (IsHowToPlayShowing()) {
        EndHowToPlay();
    }
}

void HowToPlay::BeginHowToPlay() {
    // No page has the number 0, so the task finds a difference at once and builds page 1.
    mCurrentPage = 0;
    mDesiredPage = 1;
    mAllowInput = true;
    if (!mUpdateThread) {
        mUpdateThread = mUses.scheduler.start(UpdateThread());
    }

    const double height = mUses.constants.ValidDrawHeight;
    mFrame.Show("how.to.play", height / kHeaderLettersPerHeight, kHeaderY * height);
    mFrame.ShowArrows(kBackArrowColumn, kForwardArrowColumn);
    for (HowToPlayImage& image : mImages) {
        image.CreateProp(mUses.stage.mUILayer);
    }
}

void HowToPlay::Update(GameInputs inputs, GameButtons buttons) {
    using enum SelectionType;
    if (!mUpdateThread) {
        return;
    }
    // Runs before the input lock is tested, so that pictures keep fading in while a page is being
    // built.
    for (HowToPlayImage& image : mImages) {
        image.UpdateVisibility(mUses.constants.FrameStep);
    }
    if (!mAllowInput) {
        return;
    }

    const Selection selection = ReadSelection(inputs[0], PageFrame::ExitButton(buttons));
    // A release counts as nothing held, which takes the highlight off the control in the same pass
    // that acts on it.
    const SelectionType held = selection.isHeld ? selection.type : mSelectionTypeNone;
    mFrame.PositionEsc(held == mSelectionTypeMenu);
    mFrame.PositionNavArrow(PageFrame::Arrow::Back, held == mSelectionTypeBack);
    mFrame.PositionNavArrow(PageFrame::Arrow::Forward, held == mSelectionTypeForward);
    if (!selection.isHeld) {
        Press(selection.type);
    }
}

void HowToPlay::EndHowToPlay() {
    mUpdateThread.reset();
    mFrame.Hide();
    for (HowToPlayImage& image : mImages) {
        image.DestroyProp();
    }
}

HowToPlay::Selection HowToPlay::ReadSelection(const GameInput& stick,
                                              const GameButton& exitButton) {
    using enum SelectionType;
    // The exit button is read before the stick and wins when both are in use.
    if (exitButton.mActive || exitButton.mWasActive) {
        return {.type = mSelectionTypeMenu, .isHeld = exitButton.mActive};
    }
    if (stick.IsTouched() || stick.WasTouched()) {
        // A stick that springs back may overshoot, so a release goes by the position before.
        const double x = stick.IsTouched() ? stick.mX : stick.mPrevX;
        return {.type = x < 0.0 ? mSelectionTypeBack : mSelectionTypeForward,
                .isHeld = stick.IsTouched()};
    }
    return {};
}

void HowToPlay::Press(SelectionType type) {
    using enum SelectionType;
    if (type == mSelectionTypeMenu) {
        mDesiredPage = kBackToMenuSelection;
        mUses.audio.PlaySound("Zelkan/SFX/MenuSelect");
    } else if (type != mSelectionTypeNone) {
        // Counts from the page on screen, not from the desired one, so two quick presses before
        // the task looks again still turn a single page.
        mDesiredPage =
            type == mSelectionTypeForward ? PageAfter(mCurrentPage) : PageBefore(mCurrentPage);
        mUses.audio.PlaySound("Zelkan/SFX/Score_Show");
    }
}

host::Task HowToPlay::UpdateThread() {
    mUses.text.SetFadeAttributes(0.0, 0.0);
    double autoAdvanceTimer = kAutoAdvanceDuration;

    while (true) {
        // Runs out only while a page stands still, as the timer is set anew after each build.
        if (autoAdvanceTimer < 0.0) {
            mDesiredPage = PageAfter(mCurrentPage);
        }
        if (mCurrentPage == mDesiredPage) {
            co_await mUses.scheduler.sleep(kStandardSleep);
            autoAdvanceTimer -= kStandardSleep;
            continue;
        }

        // Locked before the first wait of the build, so that no press can change the desired page
        // before it is stored as the current one.
        mAllowInput = false;
        mUses.text.ClearAll();
        for (HowToPlayImage& image : mImages) {
            image.Hide();
        }
        // Input stays locked on this way out, until BeginHowToPlay allows it again.
        if (mDesiredPage == kBackToMenuSelection) {
            co_return;
        }

        // Lives in this task's frame, so BuildPage can hold a reference to it while it sleeps. If
        // the steps wait 4 seconds in all, 99995 remain and the timer starts at 99993.5.
        double remaining = kAutoAdvanceDuration;
        co_await BuildPage(PageOf(mDesiredPage), remaining);
        autoAdvanceTimer = remaining - kAutoAdvanceLead;
        mCurrentPage = mDesiredPage;
        mAllowInput = true;
    }
}

host::Task HowToPlay::BuildPage(Page page, double& remaining) {
    // Not taken from the remaining time, since no line of the page is up yet.
    co_await mUses.scheduler.sleep(kStandardSleep);
    for (const Step& step : page) {
        if (step.wait > 0.0) {
            remaining -= step.wait;
            co_await mUses.scheduler.sleep(step.wait);
        }
        ShowStep(step, remaining);
    }
}

void HowToPlay::ShowStep(const Step& step, double lifetime) {
    for (const Line& line : step.lines) {
        // The first empty text ends the list; lines after it are not shown.
        if (line.text.empty()) {
            break;
        }
        mUses.text.SetTextAttributes(mLetterSize, mUses.constants.*line.color);
        mUses.text.AddLine(line.text, line.place.x * mLetterSize, line.place.y * mLetterSize,
                           lifetime);
    }
    if (step.illustration) {
        ShowIllustration(*step.illustration);
    }
}

void HowToPlay::ShowIllustration(const Illustration& illustration) {
    HowToPlayImage& image = Image(illustration.picture);
    // The corner is given in letters and scales with the screen, while the nudge is added as it
    // is.
    Vec2 anchor = illustration.corner * mLetterSize + illustration.nudge;
    if (illustration.side == Illustration::Side::Right) {
        // The corner then stands for the picture's right edge, so the anchor moves left by its
        // width.
        anchor.x -= image.Size().x;
    }
    // The anchor lies at the foot. With a corner at y 10, a picture 40 high gets 50, but 70 if it
    // takes the foot of one 60 high, so that both end at the same level.
    anchor.y += Image(illustration.footOf.value_or(illustration.picture)).Size().y;
    image.FadeIn(anchor);
}

HowToPlayImage& HowToPlay::Image(Picture picture) {
    return mImages.at(static_cast<std::size_t>(picture));
}

}  // namespace lumenfold
