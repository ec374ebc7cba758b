// Contact sheets of the scene's art, so that a person can judge it side by side: every shipped
// particle effect at three moments of its life, one sheet for each folder, then the block font, the
// shapes, the ambient decks and the patterns.
//
//   contact_sheets [FOLDER]     writes the sheets and Index.txt, which tells what is where, into
//                               FOLDER, by default build/sheets

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "PatternSheets.h"
#include "SceneSheets.h"
#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

namespace fs = std::filesystem;

/// The part of the 1280 by 720 frame that a cell shows, and how much it is shrunk: the whole play
/// field for what spans the ring, its middle for bursts and explosions.
struct View {
    int width;
    int height;
    int shrink;
};
constexpr View kWideView{960, 720, 4};
constexpr View kCloseView{480, 360, 2};
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 180;
constexpr int kGap = 4;
constexpr int kEffectsInARow = 3;

/// The shares of an effect's life at which it is shown.
constexpr std::array kMoments{0.12, 0.45, 0.8};
/// An effect that lives longer counts as endless, and is shown at fixed times instead. The longest
/// of those that end follow a whole chorus.
constexpr double kLongestLife = 25.0;
constexpr std::array kEndlessMoments{0.5, 2.0, 5.0};
/// Those that follow a chorus flare on its beats, with nothing between; their first flare is shown.
constexpr double kLongLife = 3.0;
constexpr std::array kLongMoments{0.1, 0.3, 0.6};

/// Where the seeking effects fly to: up and to the left, as toward the score's counter, but within
/// the close view.
constexpr Vec2 kTarget{-180.0, -130.0};

bool isCursor(const std::string& path) {
    return path.find("/Fingers/") != std::string::npos;
}

View viewFor(const std::string& path) {
    const bool isSmall = path.find("/Bursts/") != std::string::npos ||
                         path.find("/Explosions/") != std::string::npos;
    return isSmall ? kCloseView : kWideView;
}

bool isSeeking(const std::string& path) {
    return path.find("Seeking") != std::string::npos;
}

/// What a description's opening comment says of the way the game shows it.
struct Header {
    /// The game colours it.
    bool tinted = false;
    /// It is meant to be seen on a white or a yellow sky, as the "Alpha" ones are.
    bool forLightSky = false;
};

Header headerOf(const std::string& path) {
    Header header{.forLightSky = path.find("Alpha") != std::string::npos};
    std::ifstream file(fs::path(test::distFolder()) / "Linux/Munged" / path);
    std::string comment;
    for (std::string line; std::getline(file, line) && line.starts_with("--");) {
        comment += line.substr(2);
    }
    header.tinted = header.tinted || comment.find("Tinted") != std::string::npos;
    header.forLightSky = header.forLightSky || comment.find("light sky") != std::string::npos;
    return header;
}

Color skyFor(const std::string& path) {
    return headerOf(path).forLightSky ? Color{0.95, 0.95, 0.9} : kBlack;
}

/// Tinted ones are shown in the colour of a good hit.
std::optional<Color> tintFor(const std::string& path) {
    return headerOf(path).tinted ? std::optional(Constants::GoodEffectColor) : std::nullopt;
}

std::map<std::string, std::vector<std::string>> shippedByFolder() {
    const fs::path root = fs::path(test::distFolder()) / "Linux/Munged";
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto& file : fs::recursive_directory_iterator(root / "Effects/Particles")) {
        if (file.path().extension() == ".particles") {
            const fs::path path = file.path().lexically_relative(root);
            const std::string folder =
                path.parent_path().lexically_relative("Effects/Particles").string();
            folders[folder].push_back(path.string());
        }
    }
    for (auto& [folder, paths] : folders) {
        std::ranges::sort(paths);
    }
    return folders;
}

/// One effect as the game would show it: cursors follow an input round the ring.
class Subject {
public:
    Subject(test::TestEffects& scene, const std::string& path) : mScene(scene) {
        mTarget.setLocation(kTarget.x, kTarget.y);
        if (isCursor(path)) {
            mEffect = scene.effects.NewFingerEffect(path, false, tintFor(path));
            if (mEffect) {
                mEffect->setTargetProp(mEffect->getProp());
            }
        } else {
            scene.effects.SetEffectTransform({});
            mEffect = scene.effects.CreateEffect(path, isSeeking(path) ? &mTarget : nullptr,
                                                 tintFor(path), {}, std::nullopt);
        }
        mCursor = isCursor(path);
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() {
        if (mEffect) {
            mEffect->unload();
        }
    }

    bool exists() const { return mEffect != nullptr; }
    bool isDone() const { return mEffect->isDone(); }

    /// Moves on by one frame, drawing it only when `draw` is set.
    void step(bool draw) {
        ++mFrames;
        if (mCursor) {
            const Vec2 input = Vec2::polar(0.08 * mFrames, 160.0);
            mEffect->getProp()->setLocation(input, 10.0);
        }
        if (draw) {
            mScene.play();
        } else {
            mScene.runtime.update(test::TestEffects::kStep);
            mScene.manager.update();
        }
    }

    int frames() const { return mFrames; }

private:
    test::TestEffects& mScene;
    host::Prop mTarget;
    EffectHandle mEffect;
    bool mCursor = false;
    int mFrames = 0;
};

/// Seconds until the effect ends by itself, or nothing if it runs on.
std::optional<double> lifeOf(test::TestEffects& scene, const std::string& path) {
    Subject subject(scene, path);
    const int limit = static_cast<int>(kLongestLife / test::TestEffects::kStep);
    while (subject.exists() && !subject.isDone() && subject.frames() < limit) {
        subject.step(false);
    }
    if (!subject.exists() || !subject.isDone()) {
        return std::nullopt;
    }
    return subject.frames() * test::TestEffects::kStep;
}

/// Each pixel of the cell keeps the one of its block that stands out most from the sky, so that
/// thin strokes and small sparks survive the shrinking.
test::Picture shrunk(const test::Picture& frame, View view, Color sky) {
    test::Picture cell(kCellWidth, kCellHeight, sky);
    const int left = (frame.width() - view.width) / 2;
    const int top = (frame.height() - view.height) / 2;
    const auto contrast = [sky](Color seen) {
        return std::abs(seen.r - sky.r) + std::abs(seen.g - sky.g) + std::abs(seen.b - sky.b);
    };
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            Color kept = sky;
            for (int dy = 0; dy < view.shrink; ++dy) {
                for (int dx = 0; dx < view.shrink; ++dx) {
                    const Color seen =
                        frame.at(left + x * view.shrink + dx, top + y * view.shrink + dy);
                    kept = contrast(seen) > contrast(kept) ? seen : kept;
                }
            }
            cell.set(x, y, kept);
        }
    }
    return cell;
}

/// The three cells of an effect, and what the index says of it.
struct Strip {
    std::vector<test::Picture> cells;
    std::string note;
};

Strip stripOf(test::TestEffects& scene, const std::string& path) {
    const std::optional<double> life = lifeOf(scene, path);
    std::array<double, kMoments.size()> times = kEndlessMoments;
    if (life && *life > kLongLife) {
        times = kLongMoments;
    } else if (life) {
        std::ranges::transform(kMoments, times.begin(),
                               [&](double share) { return share * *life; });
    }
    Strip strip;
    strip.note = life ? "ends after " + std::to_string(*life).substr(0, 4) + " s" : "runs on";
    scene.screen.device.setClearColor(skyFor(path));
    Subject subject(scene, path);
    if (!subject.exists()) {
        strip.note = "NOT MADE";
        return strip;
    }
    for (const double time : times) {
        const int frame = std::max(1, static_cast<int>(time / test::TestEffects::kStep));
        while (subject.frames() < frame) {
            subject.step(subject.frames() + 1 == frame);
        }
        strip.cells.push_back(shrunk(scene.screen.capture(), viewFor(path), skyFor(path)));
    }
    return strip;
}

void writeSheet(test::TestEffects& scene, const std::string& folder,
                const std::vector<std::string>& paths, const fs::path& out, std::ostream& index) {
    const int rows = (static_cast<int>(paths.size()) + kEffectsInARow - 1) / kEffectsInARow;
    constexpr int kStripWidth = static_cast<int>(kMoments.size()) * (kCellWidth + kGap) + kGap;
    test::Picture sheet(kEffectsInARow * kStripWidth, rows * (kCellHeight + kGap) + kGap,
                        Color{0.3, 0.3, 0.3});
    std::string name = folder;
    std::ranges::replace(name, '/', '-');
    index << "Effects-" << name << ".png"
          << (viewFor(paths.front()).width == kCloseView.width ? ", the middle of the field"
                                                               : ", the whole field")
          << "\n";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int row = static_cast<int>(i) / kEffectsInARow;
        const int column = static_cast<int>(i) % kEffectsInARow;
        const Strip strip = stripOf(scene, paths[i]);
        for (std::size_t moment = 0; moment < strip.cells.size(); ++moment) {
            sheet.paste(
                strip.cells[moment],
                column * kStripWidth + kGap + static_cast<int>(moment) * (kCellWidth + kGap),
                kGap + row * (kCellHeight + kGap));
        }
        index << "  row " << row + 1 << ", column " << column + 1 << ": "
              << fs::path(paths[i]).stem().string() << " (" << strip.note << ")\n";
    }
    sheet.save((out / ("Effects-" + name + ".png")).string());
}

int run(const fs::path& out) {
    fs::create_directories(out);
    test::TestEffects scene;
    std::ofstream index(out / "Index.txt");
    index
        << "Each effect at " << kMoments[0] << ", " << kMoments[1] << " and " << kMoments[2]
        << " of its life; at " << kLongMoments[0] << ", " << kLongMoments[1] << " and "
        << kLongMoments[2] << " s if it lives longer than " << kLongLife << " s; at "
        << kEndlessMoments[0] << ", " << kEndlessMoments[1] << " and " << kEndlessMoments[2]
        << " s if it runs on.\n"
        << "A cell keeps the pixel of each block that stands out most, so sparks look bolder "
           "than they are.\n"
        << "Seeking effects fly to the upper left, cursors follow an input round the ring, those "
           "for a light\n"
        << "sky are shown on white, and those that the game tints in the colour of a good hit.\n\n";
    for (const auto& [folder, paths] : shippedByFolder()) {
        writeSheet(scene, folder, paths, out, index);
        std::cout << folder << ": " << paths.size() << " effects\n";
    }
    writeSceneSheets(out, index);
    writePatternSheets(out, index);
    for (const std::string& line : scene.complaints()) {
        std::cerr << line << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace lumenfold

int main(int argc, char** argv) {
    return lumenfold::run(argc > 1 ? argv[1] : "build/sheets");
}
