/*
 * Plays short conversations on a 400 by 300 screen and checks portraits, typed text and clean-up.
 * The fixture makes a font with one letter and portraits in plain colours, so counting pixels of a
 * colour tells how much of a portrait or text is visible. A Sequence is driven from outside by
 * setting advance and running frames, and it releases its sprite sheets when it ends or is
 * destroyed.
 */
#include "library/extras/dialogue/TalkingHeads.h"

#include "library/extras/ExtrasTest.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using enum SequenceData::Side;

/// Its only letter is a white square of 8 pixels.
constexpr const char* kGlyphs = R"(info size=8
common lineHeight=8 base=8 scaleW=8 scaleH=8 pages=1
page id=0 file="page.png"
char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0
)";
constexpr int kLetterPixels = 64;
constexpr Color kYellow{1.0, 1.0, 0.0};

struct TalkingHeadsTest : ExtrasTest {
    TalkingHeadsTest() {
        write("Data/Fonts/talk.fnt", kGlyphs);
        write("Data/Fonts/page.png", Picture(8, 8, kWhite).png());
        graphics.loadFont("talk.fnt");
        writeSheet("Ada",
                   {{"Normal", Picture(100, 200, kBlue)}, {"Cross", Picture(100, 200, kRed)}});
        writeSheet("Bo", {{"Normal", Picture(50, 50, kGreen)}});
    }

    /// Starts the conversation and shows its first line.
    std::unique_ptr<Sequence> play() {
        // The portraits are made 96 pixels high and kept 10 pixels from the edges. The caller owns
        // the sequence, and dropping it ends the conversation.
        auto sequence = heads.doSequence(script, {96.0, 10.0, 40.0, 120.0, screen.viewport, layer});
        runFrames(1);
        return sequence;
    }

    TalkingHeads heads{{core.log, core.scheduler, graphics}};
    SequenceData script{
        .characters = {{"ada", {"talk.fnt", "Ada"}}, {"bo", {"talk.fnt", "Bo"}}},
        .lines = {{.talker = {"ada", "Cross", left},
                   .listener = {"bo", "Normal", right},
                   .text = "AAAAAAAAAA",
                   .color = kYellow,
                   .deliveryTime = 5.0},
                  {.talker = {"bo", "Normal", right}, .text = "AA", .deliveryTime = 0.5}}};
};

TEST_F(TalkingHeadsTest, TypesBesideTheTalkerAndAdvancesInTwoSteps) {
    const auto sequence = play();
    runFrames(3);
    Picture picture = screen.render();
    // The portraits reach from 10 to 400 - 10 = 390 across, and from 290 - 96 = 194 to 290 down.
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{10, 194, 390, 290}));
    // The red portrait of 100 by 200 is scaled to a height of 96, so its width becomes 48.
    EXPECT_EQ(picture.count(kRed), 48 * 96);
    // One letter appears per frame; the line's delivery time of 5 s does not slow the typing down.
    EXPECT_EQ(picture.count(kYellow), 3 * kLetterPixels);
    EXPECT_THAT(picture.at(69, 222), IsColor(kBlack));
    // The talker's portrait ends at 10 + 48 = 58, and a gap of 12 puts the first letter at 70.
    EXPECT_THAT(picture.at(70, 222), IsColor(kYellow));

    // While a line is still being typed, advancing completes it; the next request then moves on to
    // the second line.
    sequence->advance = true;
    runFrames(2);
    EXPECT_EQ(screen.render().count(kYellow), 10 * kLetterPixels);

    sequence->advance = true;
    runFor(2.0);
    picture = screen.render();
    EXPECT_EQ(sequence->listener(), nullptr);
    // With the talker on the right, the text stands before the portrait: that one starts at 390 -
    // 96 = 294, less the gap of 12 and two letters of 8.
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{294 - 12 - 16, 194, 390, 290}));
    EXPECT_EQ(picture.count(kWhite), 2 * kLetterPixels);
    // Without autoAdvance a line waits for a request, even long after its delivery time of 0.5 s.
    EXPECT_FALSE(sequence->isDone());

    sequence->advance = true;
    runFrames(1);
    EXPECT_TRUE(sequence->isDone());
    EXPECT_EQ(layer.propCount(), 0);
    EXPECT_THAT(graphics.spriteLibrary().all(), IsEmpty());
}

TEST_F(TalkingHeadsTest, ALineThatAdvancesByItselfLastsItsDeliveryTime) {
    script.lines = {{.deliveryTime = 1.0, .autoAdvance = true}};
    const auto sequence = play();
    // play() has used one frame to show the line; the 30 frames that follow make up its second.
    runFrames(29);
    EXPECT_FALSE(sequence->isDone());
    runFrames(1);
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(TalkingHeadsTest, ADroppedOrFaultyConversationReleasesItsSheets) {
    // The returned sequence is not kept, so it is destroyed at once, in the middle of its first
    // line.
    play();
    EXPECT_THAT(graphics.spriteLibrary().all(), IsEmpty());

    // Each fault spoils one thing: an unknown or absent talker, an expression that Ada's sheet has
    // but Bo's lacks, a font that was not loaded, and a missing sheet.
    const std::function<void()> faults[] = {
        [&] { script.lines[1].talker.name = "nobody"; },
        [&] { script.lines[1].talker.name.reset(); },
        [&] { script.lines[0].listener.expression = "Cross"; },
        [&] { script.characters["bo"].dialogFont = "other.fnt"; },
        [&] { script.characters["bo"].spriteSheet = "Other"; },
    };
    const SequenceData sound = script;
    for (const auto& introduce : faults) {
        script = sound;
        introduce();
        lines.clear();
        const auto sequence = play();
        // Faults in the second line also end the conversation at once, so the script is checked as
        // a whole before it plays.
        EXPECT_TRUE(sequence->isDone());
        EXPECT_TRUE(logged("TT_Error: Cannot play the dialogue"));
        EXPECT_THAT(graphics.spriteLibrary().all(), IsEmpty());
    }
}

}  // namespace
}  // namespace lumenfold::CVCommon
