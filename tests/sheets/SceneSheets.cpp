// The scene's own drawing on sheets: the block font, the seven shape modes and the four ambient
// decks at three moments each.

#include "SceneSheets.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "support/scene/TestScene.h"

namespace lumenfold {
namespace {

namespace fs = std::filesystem;

// Draws the font, shape and deck code through test scenes and saves three pictures, with a text
// index of what they hold. The font and shape sheets are single frames: everything is placed
// first, one pass is played, then the screen is saved. The deck sheet is driven by a table of
// rows, whose setup and per-pass callbacks run in a new scene for each row, so no deck's state
// reaches another's. Its frames are taken at rising pass counts, halved and pasted into a grid.
constexpr Color kGrey{0.3, 0.3, 0.3};
constexpr Color kCyan{0.2, 0.9, 1.0};
constexpr Color kOrange{1.0, 0.55, 0.1};
constexpr int kGap = 4;

// Averages each block of two by two pixels into one, so thin lines grow dimmer instead of dropping
// out: a white line one pixel wide on black comes out at half brightness. The sizes are divided as
// integers, so an odd last column or row is left out and the reads stay inside the frame.
test::Picture halved(const test::Picture& frame) {
    test::Picture half(frame.width() / 2, frame.height() / 2, kBlack);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            double r = 0.0;
            double g = 0.0;
            double b = 0.0;
            for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
                const Color seen = frame.at(2 * x + dx, 2 * y + dy);
                r += seen.r;
                g += seen.g;
                b += seen.b;
            }
            half.set(x, y, Color{r * 0.25, g * 0.25, b * 0.25});
        }
    }
    return half;
}

void writeFont(const fs::path& out) {
    test::TestScene game;
    TextManager& text = game.scene.textManager;
    constexpr std::array kLines{"abcdefghijklm", "nopqrstuvwxyz",      "0123456789",
                                "!.(-^_;",       "level.10.complete!", "99(.-.^"};
    constexpr double kSize = 64.0;
    // Y grows downwards from the middle of the frame: the six lines stand at -200, -110 and so on
    // to 250, which leaves room for the small line at 300.
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        text.SetTextAttributes(kSize, i % 2 == 0 ? kWhite : kCyan);
        text.AddLine(kLines[i], -600.0, -200.0 + 90.0 * static_cast<double>(i), 100.0);
    }
    text.SetTextAttributes(13.0, kWhite);
    text.AddLine("legible.at.13.pixels:.0o.5s", -600.0, 360.0 - 60.0, 100.0);
    game.play(1);
    game.screen.render().save((out / "Font.png").string());
}

void writeShapes(const fs::path& out) {
    test::TestScene game;
    ZelShapes& shapes = game.scene.shapes;
    shapes.SetPropLayer(&game.scene.renderer.mGameLayer);
    using enum native::DrawMode;
    constexpr std::array kModes{
        DrawModeCircle,         DrawModeArc,  DrawModeX,      DrawModeInvertedQuad,
        DrawModeDoubleTriangle, DrawModeStar, DrawModeDiamond};
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        // Seven modes 160 apart are centred on the frame: index 0 lies at -480, index 3 at 0 and
        // index 6 at 480. Another mode would need a new start or spacing.
        const double x = -480.0 + 160.0 * static_cast<double>(i);
        for (const bool filled : {false, true}) {
            ZelShape& shape = *shapes.CreateNewShape();
            shape.SetType(kModes[i], 32);
            // An inner radius of 50 under an outer one of 60 leaves a band; an inner radius of 0
            // fills the shape.
            shape.SetRadii(filled ? 0.0 : 50.0, 60.0);
            shape.SetArcRadians(0.0, 4.0);
            shape.SetColor((filled ? kOrange : kCyan).withAlpha(1.0));
            shape.SetPosition({x, filled ? -110.0 : -260.0, 0.0});
        }
    }
    // A ring tilted in depth, as the looks turn theirs, and a batch of thin arcs.
    ZelShape& tilted = *shapes.CreateNewShape();
    tilted.SetType(DrawModeCircle, 64);
    tilted.SetRadii(110.0, 113.0);
    tilted.SetRotation({60.0, 20.0, 0.0});
    tilted.SetColor(kWhite.withAlpha(0.8));
    tilted.SetPosition({0.0, 170.0, 0.0});
    ZelShape& batch = *shapes.CreateNewShapeBatch(DrawModeArc, 12);
    // Batch indices count from 1, and the index is set before the values meant for that arc. Arc 1
    // spans radii 143 to 144.5 and arc 12 spans 176 to 177.5, so they surround the tilted ring's
    // 113 with gaps of 1.5 between them. Each starts 0.4 radians after the one before.
    for (int i = 1; i <= 12; ++i) {
        batch.SetBatchIndex(i);
        batch.SetType(DrawModeArc, 16);
        batch.SetRadii(140.0 + 3.0 * i, 141.5 + 3.0 * i);
        batch.SetArcRadians(0.4 * i, 0.4 * i + 1.2);
        batch.SetColor(Color{1.0, 1.0 - i / 14.0, 0.3, 1.0});
        batch.SetPosition({0.0, 170.0, 0.0});
    }
    game.play(1);
    game.screen.render().save((out / "Shapes.png").string());
}

/// Three moments of one deck, as a row of half-size frames.
struct DeckRow {
    // Also the row's description in the index.
    std::string name;
    // Called once on the new scene, before the first pass.
    std::function<void(test::TestScene&)> setUp;
    /// Runs each pass, given the pass's number from 0.
    std::function<void(test::TestScene&, int)> pass;
    // Counts of passes played before each picture, in rising order, as the frames come from one
    // continuous run.
    std::array<int, 3> moments;
};

std::vector<test::Picture> framesOf(const DeckRow& row) {
    test::TestScene game;
    row.setUp(game);
    std::vector<test::Picture> frames;
    int passes = 0;
    for (const int moment : row.moments) {
        // Plays only the passes still missing: moments 2, 8 and 40 play 2, 6 and 32. The callback
        // advances the count, so pass numbers run on across the pictures and the last one before
        // moment 8 is pass 7.
        game.play(moment - passes, [&] { row.pass(game, passes++); });
        frames.push_back(halved(game.screen.render()));
    }
    return frames;
}

void writeDecks(const fs::path& out, std::ostream& index) {
    const std::vector<DeckRow> rows{
        {.name = "grid: a note struck at the centre, then springing back",
         .setUp =
             [](test::TestScene& game) {
                 game.scene.grid.Enable(true);
                 game.scene.grid.SetColor(kCyan.withAlpha(1.0));
                 game.scene.grid.Deck().SetSpringK(3.0);
             },
         .pass =
             [](test::TestScene& game, int pass) {
                 // One impression on the first pass only; the later passes just update the grid,
                 // so the pictures show its response over time.
                 if (pass == 0) {
                     game.scene.grid.AddImpression({}, 51.2 * 4.0);
                 }
                 game.scene.grid.Update();
             },
         .moments = {2, 8, 40}},
        {.name = "charge field: an input held for a second, then let go (never stepped)",
         .setUp =
             [](test::TestScene& game) {
                 ChargeField& field = game.scene.chargeField;
                 field.Enable(true);
                 field.SetColor(kOrange.withAlpha(1.0));
                 field.Deck().SetActivatedDistance(120.0);
                 field.Deck().SetPointWidth(1.0, 5.0);
             },
         .pass =
             [](test::TestScene& game, int pass) {
                 // Passes 0 to 29 make the second of input, which moves round a circle of radius
                 // 180 by 0.1 radians a pass. The picture at 29 is taken while it is still held,
                 // those at 36 and 60 after 6 and 30 passes without it.
                 if (pass < 30) {
                     game.scene.chargeField.AddImpression(Vec2::polar(0.1 * pass, 180.0), 76.8);
                 }
             },
         .moments = {29, 36, 60}},
        {.name = "wind: the game's start-up settings, after 1, 3 and 6 s",
         .setUp =
             [](test::TestScene& game) {
                 game.scene.wind.Enable(true);
                 game.scene.wind.SetColor(kWhite.withAlpha(1.0));
             },
         .pass = [](test::TestScene& game, int /*pass*/) { game.scene.wind.Update(); },
         .moments = {30, 90, 180}},
        {.name = "audio ring: a spectrum that moves, turned by 0.2 t",
         .setUp =
             [](test::TestScene& game) {
                 AudioRing& ring = game.scene.audioRing;
                 ring.Enable(true);
                 ring.SetColor(kOrange.withAlpha(1.0));
                 ring.SetScale(1.5);
                 ring.SetMaxScale(1000.0);
             },
         .pass =
             [](test::TestScene& game, int pass) {
                 // Thirty passes count as one second, so the spectrum depends on the pass number
                 // alone and repeats from run to run.
                 const double time = pass / 30.0;
                 std::vector<double>& spectrum = game.constants.tAudioSpectrum;
                 spectrum.assign(Constants::AudioSpectrumNumValues, 0.0);
                 for (std::size_t band = 0; band < spectrum.size(); ++band) {
                     const double fall = std::exp(-0.06 * static_cast<double>(band));
                     // The sine swings the factor between 0.2 and 2.2, so no band goes negative;
                     // band 0 at time 0 gets 0.02 * 1.2 = 0.024.
                     spectrum[band] =
                         0.02 * fall *
                         (1.2 + std::sin(3.0 * time + 0.7 * static_cast<double>(band)));
                 }
                 // The spectrum and the offset are both set for this pass before the ring updates.
                 game.scene.audioRing.SetRingOffset(0.2 * time);
                 game.scene.audioRing.Update();
             },
         .moments = {5, 30, 75}},
    };
    // Half of a 1280 by 720 frame, which is what the halved pictures must measure to fill their
    // cells.
    constexpr int kCellWidth = 640;
    constexpr int kCellHeight = 360;
    // The 3 is the number of moments in a row. A gap surrounds every cell: 3 * 644 + 4 makes the
    // sheet 1936 wide, and the third column starts at 1292.
    test::Picture sheet(3 * (kCellWidth + kGap) + kGap,
                        static_cast<int>(rows.size()) * (kCellHeight + kGap) + kGap, kGrey);
    index << "Decks.png, one deck a row, at three moments:\n";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<test::Picture> frames = framesOf(rows[row]);
        for (std::size_t moment = 0; moment < frames.size(); ++moment) {
            sheet.paste(frames[moment], kGap + static_cast<int>(moment) * (kCellWidth + kGap),
                        kGap + static_cast<int>(row) * (kCellHeight + kGap));
        }
        index << "  row " << row + 1 << ": " << rows[row].name << "\n";
    }
    sheet.save((out / "Decks.png").string());
}

}  // namespace

// The decks write their own index lines as they are drawn, so those come before the lines for the
// font and the shapes.
void writeSceneSheets(const fs::path& out, std::ostream& index) {
    writeFont(out);
    writeShapes(out);
    writeDecks(out, index);
    index << "Font.png: the block font in white and cyan, and a line at 13 pixels.\n"
          << "Shapes.png: the seven modes, as bands above and filled below, a tilted ring and a "
             "batch of arcs.\n";
}

}  // namespace lumenfold
