/*
 * Builds one short piece through the sound rule and checks the Ogg files that come out. buildPiece
 * puts an orchestra, the fixed score and the studio folder into a Checkout, plans the sounds from
 * its sources and returns the result of the build. The tests vary only the orchestra, so the
 * score's sections serve them all, and each build has a Checkout of its own.
 */
#include "builder/sound/SoundRule.h"

#include <gmock/gmock.h>

#include "content/builder/Checkout.h"
#include "content/sound/Listening.h"

namespace lumenfold::content {
namespace {

/// Held tones with no drum to hide a bad join. Each section's outlasts it by a long release.
constexpr const char* kOrchestra = R"(
instr Tone
  Mix Sine(Pitch()) * Held(0.02, 0.1, 1, 0.3) + Noise() * 0.001
endin
)";
/// The pitches are such that the verses end at a crest, at zero and in a trough.
constexpr const char* kScore = R"(
output *.ogg
part Tone
notes a A3:16
notes c C4:16
notes e E4:16
notes g G3:16
section Opening opening 0.5
  Tone a
section Loop1 loop 0.5
  Tone e
section Loop2 loop 0.5
  Tone g
section Build build 0.5
  Tone a
section Chorus chorus 0.6
  Tone c
)";

Result<> buildPiece(Checkout& checkout, std::string_view orchestra) {
    checkout.write("audio/music/Piece.orc", orchestra);
    checkout.write("audio/music/Piece.score", kScore);
    copy(Path(LUMENFOLD_CONTENT_DIR) / "audio/studio", checkout.source("audio/studio"));
    return checkout.build(*planSounds(checkout.settings.sources));
}

TEST(SoundRule, CutsExactSectionsThatJoinInAnyOrderAndBeginInTheTailsBefore) {
    Checkout checkout;
    ASSERT_TRUE(buildPiece(checkout, kOrchestra));
    const auto section = [&](const std::string& name) {
        return decode(checkout.built(name + ".ogg"));
    };

    // The lengths follow the number after each section's kind: 0.5 gives 45000 and 0.6 gives
    // 54000, both 90000 times that number.
    EXPECT_EQ(section("Loop1").size(), 45000U);
    EXPECT_EQ(section("Chorus").size(), 54000U);
    // Nine joins, among them each loop into itself. Chorus leads back to Opening and is checked on
    // its own below.
    for (const char* before : {"Opening", "Loop1", "Loop2"}) {
        for (const char* after : {"Loop1", "Loop2", "Build"}) {
            SCOPED_TRACE(std::string(before) + " into " + after);
            expectCleanJoin(section(before), section(after));
        }
    }
    expectCleanJoin(section("Chorus"), section("Opening"));
    // 220 Hz is A3, which Opening plays just before Loop1 in the score. Loop1 itself plays E4,
    // near 330 Hz, so this tone can only be the release of the section before.
    EXPECT_GT(test::amplitudeAt(test::between(section("Loop1"), 0.0, 0.15), 220.0), 0.03);
}

TEST(SoundRule, GivesTheSameBytesEveryTime) {
    Checkout first;
    Checkout second;
    ASSERT_TRUE(buildPiece(first, kOrchestra));
    ASSERT_TRUE(buildPiece(second, kOrchestra));
    // The orchestra mixes in Noise(), so the bytes agree only if the noise is the same in both
    // builds.
    EXPECT_TRUE(*readFile(first.built("Chorus.ogg")) == *readFile(second.built("Chorus.ogg")));
}

TEST(SoundRule, AnOrchestraThatFailsOrStaysSilentFailsTheBuild) {
    // The first orchestra calls an opcode that does not exist, the second lacks the Tone that the
    // score asks for, and the third has a Tone that mixes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"instr Tone\n  Mix Trombone()\nendin\n", "csound failed"},
        {"instr Other\nendin\n", "Piece.score"},
        {"instr Tone\nendin\n", "Opening is silent"},
    };
    for (const auto& [orchestra, reason] : cases) {
        Checkout checkout;
        EXPECT_THAT(buildPiece(checkout, orchestra).reason(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace lumenfold::content
