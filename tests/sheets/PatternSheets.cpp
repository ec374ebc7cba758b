// The shipped patterns on sheets, one for each family, so that a person can judge the level design
// at a glance. A cell shows one pattern as the player meets it, in one still picture: the ring,
// every note at its destination in the look of its kind with a thin line from where it starts if
// it moves, a number beside it for its place in time, and the file's stem above.

#include "PatternSheets.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Math.h"
#include "game/play/notes/Bit.h"
#include "game/play/notes/Slice.h"
#include "game/play/patterns/PatternFile.h"
#include "game/play/patterns/PatternSets.h"
#include "host/render/Canvas.h"
#include "host/render/TextBox.h"
#include "support/scene/TestScene.h"

namespace lumenfold {
namespace {

namespace fs = std::filesystem;

constexpr int kCellWidth = 240;
constexpr int kCellHeight = 264;
constexpr int kGap = 4;
/// Cells in a row of a sheet.
constexpr int kColumns = 8;
/// The cells that one frame of 1280 by 720 draws at once.
constexpr int kFrameColumns = 5;
constexpr int kFrameRows = 2;

/// The share of the game's size at which a cell shows the ring. Point notes lie beyond it, where
/// the cursors reach, so their cells show more of the field.
constexpr double kShrink = 0.43;
constexpr double kPointShrink = 0.28;
/// The half-axes of the ring in pattern units.
constexpr Vec2 kRingAxes{0.311, 0.467};
constexpr double kCaptionHeight = 24.0;
constexpr double kCaptionSize = 16.0;
constexpr double kNumberSize = 13.0;
/// Numbers closer than this many pixels stand for notes at one place, and are written as one.
constexpr double kSamePlace = 4.0;

// Radii in pixels of the sheet. Notes are drawn larger than the ring's shrink would have them, so
// that their kinds can be told apart; their ratios are the game's.
constexpr double kGoodRadius = 5.0;
constexpr double kHoldRadius = 11.0;
constexpr double kScratchRadius = 6.0;
/// A scratch's dark halo, which the game draws twice as wide as the cross.
constexpr double kScratchHalo = 11.0;
/// A point note that needs one input, in ring radii as the game has it; the game chooses which
/// notes need two, and those are twice as wide.
constexpr double kPointRadius = 0.175;
constexpr double kMenuRadius = 8.0;
/// Beyond the outer end of a wedge, in world units of the game.
constexpr double kSliceNumberDistance = 260.0;
constexpr double kBarbLength = 6.0;
constexpr double kBarbAngle = 0.45;

constexpr Color kRingColor{0.45, 0.45, 0.5};
constexpr Color kDiameterColor{0.2, 0.2, 0.24};
constexpr Color kGoodColor{0.25, 0.85, 1.0};
constexpr Color kHoldColor{1.0, 0.85, 0.2};
constexpr Color kScratchColor{1.0, 0.15, 0.1};
constexpr Color kPointColor{0.3, 1.0, 0.4};
constexpr Color kMenuColor{0.85, 0.55, 1.0};
constexpr Color kSliceColor{1.0, 0.3, 0.9};
constexpr Color kCaptionColor{0.9, 0.9, 0.9};
constexpr Color kNumberColor{1.0, 1.0, 1.0};
constexpr Color kFailureColor{1.0, 0.3, 0.3};

constexpr std::string_view kLegend = R"(
Patterns, one sheet a family, each cell a pattern as the player meets it, its notes at their
destinations: good notes cyan dots, holds yellow rings, scratches red crosses on a dark halo,
slices the game's wedges in magenta, point notes green discs (the game chooses which need both
inputs), menu items violet. A note that moves has a thin line, barbed halfway, from a small circle
where it starts. The number beside a note is its place in time; notes that come at once share it,
and a pattern whose notes all come at once has none. The faint line is the horizontal diameter,
where the beam starts. The last row of the choruses is the last level's, as it is played.
)";

/// How the notes of a family are shown: the point levels play every record as a point note, and
/// the menus every one as an item.
enum class Look { Beam, Point, Menu };

struct Family {
    std::string name;
    Look look = Look::Beam;
    std::vector<std::vector<std::string>> rows;
};

/// Stems in the order of their first appearance, each once.
class StemList {
public:
    void add(PatternSet set) {
        for (const std::string_view stem : set) {
            if (mSeen.insert(std::string(stem)).second) {
                mStems.emplace_back(stem);
            }
        }
    }
    const std::vector<std::string>& stems() const { return mStems; }
    bool has(const std::string& stem) const { return mSeen.contains(stem); }

private:
    std::vector<std::string> mStems;
    std::set<std::string> mSeen;
};

StemList stemsOf(PatternSequence sequence) {
    StemList list;
    for (const SequenceStep& step : sequence) {
        list.add(step.patterns);
    }
    return list;
}

std::vector<std::vector<std::string>> flowed(const std::vector<std::string>& stems) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < stems.size(); i += kColumns) {
        rows.emplace_back(
            stems.begin() + static_cast<std::ptrdiff_t>(i),
            stems.begin() + static_cast<std::ptrdiff_t>(std::min(i + kColumns, stems.size())));
    }
    return rows;
}

fs::path patternFolder() {
    return fs::path(test::distFolder()) / "Data/Patterns";
}

StemList pointStems() {
    StemList points = stemsOf(PatternSets::LearnPoint());
    points.add(PatternSets::StillPoints());
    points.add(PatternSets::MovingPoints());
    return points;
}

/// The last chorus spells a word, so it has a row of its own, as it is played.
std::vector<std::vector<std::string>> chorusRows() {
    StemList choruses;
    for (int level = 1; level < Constants::NumGameLevels; ++level) {
        choruses.add(PatternSets::Bonus(level));
    }
    std::vector<std::vector<std::string>> rows = flowed(choruses.stems());
    const PatternSet last = PatternSets::Bonus(Constants::NumGameLevels);
    rows.emplace_back(last.begin(), last.end());
    return rows;
}

StemList verseStems() {
    StemList verses;
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        verses.add(PatternSets::Standard(level));
    }
    for (const FullMixBand& band : PatternSets::FullMixBands()) {
        verses.add(band.patterns);
    }
    return verses;
}

bool isNamed(const std::vector<Family>& families, const std::string& stem) {
    return std::ranges::any_of(families, [&](const Family& family) {
        return std::ranges::any_of(family.rows,
                                   [&](const auto& row) { return std::ranges::count(row, stem); });
    });
}

/// The families in the order in which the game brings them, as its sets list them. The verses take
/// every shipped pattern that no set names, so that none is left out.
std::vector<Family> families() {
    std::vector<Family> all{
        {.name = "intro", .rows = flowed(stemsOf(PatternSets::Intro()).stems())},
        {.name = "hold", .rows = flowed(stemsOf(PatternSets::LearnHold()).stems())},
        {.name = "throw", .rows = flowed(stemsOf(PatternSets::LearnThrow()).stems())},
        {.name = "point", .look = Look::Point, .rows = flowed(pointStems().stems())},
        {.name = "chorus", .rows = chorusRows()},
        // The menus load these two by name.
        {.name = "menu", .look = Look::Menu, .rows = {{"menu", "menu2"}}}};
    const StemList verses = verseStems();
    std::vector<std::string> standard = verses.stems();
    std::vector<std::string> shipped;
    for (const auto& file : fs::directory_iterator(patternFolder())) {
        shipped.push_back(file.path().stem().string());
    }
    std::ranges::sort(shipped);
    for (const std::string& stem : shipped) {
        if (!verses.has(stem) && !isNamed(all, stem)) {
            standard.push_back(stem);
        }
    }
    all.insert(all.begin() + 3, {.name = "standard", .rows = flowed(standard)});
    return all;
}

/// One pattern in a cell: its file, or why it could not be read.
struct Cell {
    std::string stem;
    Look look = Look::Beam;
    Result<PatternFile> file;
    /// The middle of the ring, in world units of the frame.
    Vec2 center;
};

Result<PatternFile> readPattern(const std::string& stem) {
    std::ifstream in(patternFolder() / (stem + ".txt"));
    if (!in) {
        return Failure{"the file cannot be read"};
    }
    std::stringstream text;
    text << in.rdbuf();
    return PatternFile::Parse(text.str());
}

/// Each record's place in time, counted from 1: records that come at once share it.
std::vector<int> placesInTime(const PatternFile& file) {
    std::set<double> delays;
    for (const PatternRecord& record : file.Records()) {
        delays.insert(record.delay);
    }
    std::vector<int> places;
    for (const PatternRecord& record : file.Records()) {
        places.push_back(
            static_cast<int>(std::distance(delays.begin(), delays.find(record.delay))) + 1);
    }
    return places;
}

class CellPainter {
public:
    CellPainter(host::Canvas& canvas, const Constants& constants, const Cell& cell)
        : mCanvas(canvas),
          mConstants(constants),
          mCenter(cell.center),
          mShrink(cell.look == Look::Point ? kPointShrink : kShrink) {}

    double shrink() const { return mShrink; }
    double pointRadius() const { return kPointRadius * mConstants.GameRingRadius * mShrink; }

    Vec2 toFrame(Vec2 pattern) const {
        return mCenter + PatternToWorld(pattern, mConstants) * mShrink;
    }

    /// The ring as the pattern units describe it, and the horizontal diameter.
    void ring() {
        const auto onRing = [this](int step) {
            const Vec2 unit = Vec2::polar(Math::twoPi * step / kRingSides);
            return toFrame({unit.x * kRingAxes.x, unit.y * kRingAxes.y});
        };
        mCanvas.setPenWidth(1.0);
        mCanvas.setPenColor(kDiameterColor);
        mCanvas.drawLine(toFrame({-kRingAxes.x, 0.0}), toFrame({kRingAxes.x, 0.0}));
        mCanvas.setPenWidth(2.0);
        mCanvas.setPenColor(kRingColor);
        for (int i = 0; i < kRingSides; ++i) {
            mCanvas.drawLine(onRing(i), onRing(i + 1));
        }
    }

    void disc(Vec2 at, double radius, Color color) {
        std::array<Vec2, kDiscSides> points{};
        for (int i = 0; i < kDiscSides; ++i) {
            points[i] = at + Vec2::polar(Math::twoPi * i / kDiscSides, radius);
        }
        mCanvas.setPenColor(color);
        mCanvas.fillFan(points);
    }

    void circle(Vec2 at, double radius, Color color, double width) {
        constexpr int kSides = 32;
        mCanvas.setPenWidth(width);
        mCanvas.setPenColor(color);
        for (int i = 0; i < kSides; ++i) {
            mCanvas.drawLine(at + Vec2::polar(Math::twoPi * i / kSides, radius),
                             at + Vec2::polar(Math::twoPi * (i + 1) / kSides, radius));
        }
    }

    void cross(Vec2 at, double radius, Color color) {
        mCanvas.setPenWidth(3.0);
        mCanvas.setPenColor(color);
        mCanvas.drawLine(at + Vec2{-radius, -radius}, at + Vec2{radius, radius});
        mCanvas.drawLine(at + Vec2{-radius, radius}, at + Vec2{radius, -radius});
    }

    /// The game's own wedge, shrunk into the cell.
    void slice(int sector) {
        Slice wedge(mConstants);
        wedge.Enable(sector, 1.0);
        mCanvas.setPenWidth(2.0);
        mCanvas.setModel(host::Matrix::compose(Vec3(mCenter, 0.0), {}, {mShrink, mShrink, 1.0}));
        wedge.Draw(mCanvas);
        mCanvas.setModel(host::Matrix::compose({}, {}, {1.0, 1.0, 1.0}));
    }

    /// A thin line from a small circle, with a barb halfway that points the way.
    void path(Vec2 from, Vec2 to, Color color) {
        const Color dim = color.scaled(0.6);
        mCanvas.setPenWidth(1.0);
        mCanvas.setPenColor(dim);
        mCanvas.drawLine(from, to);
        const Vec2 middle = Math::lerp(from, to, 0.5);
        const double angle = (to - from).angle();
        mCanvas.setPenWidth(1.5);
        for (const double side : {-1.0, 1.0}) {
            mCanvas.drawLine(middle, middle - Vec2::polar(angle + side * kBarbAngle, kBarbLength));
        }
        circle(from, 2.5, dim, 1.0);
    }

private:
    static constexpr int kRingSides = 96;
    static constexpr int kDiscSides = 24;

    host::Canvas& mCanvas;
    const Constants& mConstants;
    Vec2 mCenter;
    double mShrink;
};

/// Where a record's number stands: beside its note, or beyond the outer end of its wedge.
Vec2 numberPlace(const CellPainter& painter, const PatternRecord& record, Look look) {
    if (record.kind == BitTypeSlice) {
        const double angle = record.sector * Math::twoPi / Slice::kNumSectors;
        return painter.toFrame({}) + Vec2::polar(angle, kSliceNumberDistance * painter.shrink()) -
               Vec2{4.0, 7.0};
    }
    const double beside = look == Look::Point ? painter.pointRadius() : 7.0;
    return painter.toFrame(record.destination) + Vec2{beside, -16.0};
}

void drawNote(CellPainter& painter, const PatternRecord& record, Look look) {
    const Vec2 at = painter.toFrame(record.destination);
    if (look == Look::Point) {
        const double radius = painter.pointRadius();
        painter.disc(at, radius, kPointColor.scaled(0.55));
        painter.circle(at, radius, kPointColor, 2.0);
        painter.disc(at, radius / 4.0, kBlack);
    } else if (look == Look::Menu) {
        painter.disc(at, kMenuRadius, kMenuColor);
        painter.circle(at, kMenuRadius + 3.0, kMenuColor, 1.5);
    } else if (record.kind == BitTypeGood) {
        painter.disc(at, kGoodRadius, kGoodColor);
    } else if (record.kind == BitTypeHold) {
        painter.disc(at, kHoldRadius - 3.0, kHoldColor.scaled(0.7));
        painter.circle(at, kHoldRadius, kHoldColor, 2.0);
    } else if (record.kind == BitTypeBad) {
        painter.disc(at, kScratchHalo, kScratchColor.scaled(0.25));
        painter.cross(at, kScratchRadius, kScratchColor);
    } else if (record.kind == BitTypeSlice) {
        painter.slice(record.sector);
    }
}

Color colorOf(const PatternRecord& record, Look look) {
    if (look != Look::Beam) {
        return look == Look::Point ? kPointColor : kMenuColor;
    }
    switch (record.kind) {
        case BitTypeBad:
            return kScratchColor;
        case BitTypeHold:
            return kHoldColor;
        case BitTypeSlice:
            return kSliceColor;
        default:
            return kGoodColor;
    }
}

void drawShapes(host::Canvas& canvas, const Constants& constants, const Cell& cell) {
    CellPainter painter(canvas, constants, cell);
    painter.ring();
    if (!cell.file) {
        return;
    }
    for (const PatternRecord& record : cell.file->Records()) {
        if (record.kind != BitTypeSlice && record.start != record.destination) {
            painter.path(painter.toFrame(record.start), painter.toFrame(record.destination),
                         colorOf(record, cell.look));
        }
    }
    // Scratches under the rest, as the player reads what to strike first.
    for (const bool scratches : {true, false}) {
        for (const PatternRecord& record : cell.file->Records()) {
            if ((record.kind == BitTypeBad) == scratches) {
                drawNote(painter, record, cell.look);
            }
        }
    }
}

void write(host::Canvas& canvas, host::TextBox& box, std::string_view text, Vec2 corner,
           double size, Color color, host::TextBox::Alignment alignment) {
    box.setTextSize(size);
    box.setAlignment(alignment);
    const double width = alignment == host::TextBox::Alignment::Center ? kCellWidth : 0.0;
    box.setRect({corner.x - width / 2.0, corner.y, corner.x + width / 2.0, corner.y});
    box.setText(text);
    box.setColorRange(0, static_cast<int>(text.size()), color);
    box.draw(canvas);
}

/// The numbers of the records that end at one place, as "2,3" for two that share it. None when all
/// come at once, as they would only hide the figure.
struct Label {
    std::string text;
    Vec2 at;
};

std::vector<Label> labelsOf(const CellPainter& painter, const PatternFile& file, Look look) {
    const std::vector<int> places = placesInTime(file);
    std::vector<Label> labels;
    if (std::ranges::max(places) == 1) {
        return labels;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec2 at = numberPlace(painter, file.Records()[i], look);
        const auto shared = std::ranges::find_if(
            labels, [&](const Label& label) { return Math::distance(label.at, at) < kSamePlace; });
        const std::string number = std::to_string(places[i]);
        if (shared == labels.end()) {
            labels.push_back({number, at});
        } else if (!shared->text.ends_with(number)) {
            shared->text += "," + number;
        }
    }
    return labels;
}

void drawTexts(host::Canvas& canvas, host::TextBox& box, const Constants& constants,
               const Cell& cell) {
    using enum host::TextBox::Alignment;
    const Vec2 top = cell.center - Vec2{0.0, kCellHeight / 2.0 - kCaptionHeight + 20.0};
    write(canvas, box, cell.stem, top, kCaptionSize, cell.file ? kCaptionColor : kFailureColor,
          Center);
    if (!cell.file) {
        write(canvas, box, cell.file.reason(), cell.center, kNumberSize, kFailureColor, Center);
        return;
    }
    const CellPainter painter(canvas, constants, cell);
    for (const Label& label : labelsOf(painter, *cell.file, cell.look)) {
        write(canvas, box, label.text, label.at, kNumberSize, kNumberColor, Left);
    }
}

/// Draws up to one frame's cells and cuts them out.
std::vector<test::Picture> drawFrame(test::TestScene& game, const std::shared_ptr<host::Font>& font,
                                     std::span<const std::string> stems, Look look) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < stems.size(); ++i) {
        const int column = static_cast<int>(i) % kFrameColumns;
        const int row = static_cast<int>(i) / kFrameColumns;
        cells.push_back({.stem = stems[i],
                         .look = look,
                         .file = readPattern(stems[i]),
                         .center = {(column + 0.5) * kCellWidth - 640.0,
                                    row * kCellHeight + kCaptionHeight +
                                        (kCellHeight - kCaptionHeight) / 2.0 - 360.0}});
        if (!cells.back().file) {
            std::cerr << "Patterns/" << stems[i] << ".txt: " << cells.back().file.reason() << '\n';
        }
    }
    host::TextBox box;
    box.setFont(font);
    box.setYUp(false);
    game.scene.renderer.SetDrawCallbacks({.game = [&](host::Canvas& canvas) {
        // Text changes the canvas's shader for the rest of the callback, so it comes last.
        for (const Cell& cell : cells) {
            drawShapes(canvas, game.constants, cell);
        }
        for (const Cell& cell : cells) {
            drawTexts(canvas, box, game.constants, cell);
        }
    }});
    game.play(1);
    const test::Picture frame = game.screen.render();
    std::vector<test::Picture> pictures;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int left = static_cast<int>(i) % kFrameColumns * kCellWidth;
        const int top = static_cast<int>(i) / kFrameColumns * kCellHeight;
        test::Picture picture(kCellWidth, kCellHeight, kBlack);
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                picture.set(x, y, frame.at(left + x, top + y));
            }
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

void writeSheet(test::TestScene& game, const std::shared_ptr<host::Font>& font,
                const Family& family, const fs::path& out, std::ostream& index) {
    std::size_t columns = 1;
    for (const auto& row : family.rows) {
        columns = std::max(columns, row.size());
    }
    const std::string name = "Patterns-" + family.name + ".png";
    index << name << ", one pattern a cell, row by row:\n";
    for (std::size_t row = 0; row < family.rows.size(); ++row) {
        index << "  row " << row + 1 << ":";
        for (const std::string& stem : family.rows[row]) {
            index << " " << stem;
        }
        index << "\n";
    }
    const auto cols = static_cast<int>(columns);
    test::Picture sheet(cols * (kCellWidth + kGap) + kGap,
                        static_cast<int>(family.rows.size()) * (kCellHeight + kGap) + kGap,
                        Color{0.3, 0.3, 0.3});
    for (std::size_t row = 0; row < family.rows.size(); ++row) {
        const std::vector<std::string>& cells = family.rows[row];
        constexpr std::size_t kPerFrame = kFrameColumns * kFrameRows;
        for (std::size_t first = 0; first < cells.size(); first += kPerFrame) {
            const std::size_t count = std::min(kPerFrame, cells.size() - first);
            const std::vector<test::Picture> pictures =
                drawFrame(game, font, std::span(cells).subspan(first, count), family.look);
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const int column = static_cast<int>(first + i);
                sheet.paste(pictures[i], kGap + column * (kCellWidth + kGap),
                            kGap + static_cast<int>(row) * (kCellHeight + kGap));
            }
        }
    }
    sheet.save((out / name).string());
}

}  // namespace

void writePatternSheets(const fs::path& out, std::ostream& index) {
    test::TestScene game(test::TestScene::Settings{.usePostEffects = false});
    // The game draws an uncut slice in the level's first colour.
    game.constants.Color1 = kSliceColor;
    const std::shared_ptr<host::Font> font = game.library.graphics.loadFont("Fonts/DebugUI.font");
    index << kLegend;
    for (const Family& family : families()) {
        writeSheet(game, font, family, out, index);
        std::cout << "patterns, " << family.name << "\n";
    }
    for (const std::string& line : game.complaints()) {
        std::cerr << line << '\n';
    }
}

}  // namespace lumenfold
