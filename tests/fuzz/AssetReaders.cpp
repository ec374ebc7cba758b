/*
 * Feeds one input to a loader of images, fonts, sprite sheets, geometry, materials, shaders,
 * particles or levels, and then draws what came of it. Apart from readTexture, which only decodes,
 * each reader makes a fresh Studio, writes the input under a name that the loader looks for, and
 * adds the files that it may refer to. The result tells whether the input was accepted; for
 * materials and shaders that means that nothing was complained about.
 */
#include <fmt/core.h>

#include "fuzz/Readers.h"
#include "fuzz/Seeds.h"
#include "host/render/TextBox.h"
#include "host/render/image/ImageFile.h"
#include "library/extras/composition/XmlLevel.h"
#include "library/extras/tiles/Tiled.h"
#include "library/geometry/Geo.h"
#include "support/effects/TestEffects.h"

namespace lumenfold::fuzz {
namespace {

/// The library in a folder that holds the least that the seeds refer to.
struct Studio : test::TestEffects {
    Studio() : TestEffects("") {}

    void writeSheet(const std::string& path) const {
        writeAsset(path + ".png", test::Picture(4, 4, kWhite).png());
        writeAsset(path + ".lua", sourceFile("tests/fuzz/seeds/sheet.lua"));
    }

    void writeShaders() const {
        // The sources are empty programs, and both shader descriptions come from the same seed. A
        // material can therefore name either shader and find it.
        for (const char* name : {"builtin.vert", "Blit.frag"}) {
            writeAsset(fmt::format("Shaders/{}", name), "void main() {}");
        }
        for (const char* name : {"Blit", "Particles"}) {
            writeAsset(fmt::format("Shaders/{}.shd", name), sourceFile("tests/fuzz/seeds/all.shd"));
        }
    }

    void writeMaterial() const {
        writeShaders();
        write("Data/Materials/Particles.material", "return {sShader = 'Shaders/Particles'}");
    }

    void draw(host::Prop& prop) {
        layer.insertProp(prop);
        screen.drawFrame();
    }

    // Draws a frame for each name in the sheet, with a single prop that moves from one name to the
    // next.
    void drawFrames(const CVCommon::SpriteSheet& sheet) {
        host::Prop prop;
        for (const auto& [name, index] : sheet.names()) {
            showFrame(prop, &sheet, name);
            draw(prop);
        }
    }

    void drawWith(std::shared_ptr<host::Material> material) {
        // Brings its own sheet, so callers have to write only the material and its shaders. The
        // frame "ground_1" has to be in the seed sheet.
        writeSheet("Sheet");
        const auto sheet = graphics.loadSpriteSheet("Sheet");
        host::Prop prop;
        showFrame(prop, sheet.get(), "ground_1");
        prop.setMaterial(std::move(material));
        draw(prop);
    }

    bool drawText(std::string_view fontName) {
        const auto font = graphics.loadFont(fontName);
        host::TextBox box;
        box.setFont(font);
        box.setTextSize(20.0);
        box.setRect({0.0, 0.0, 120.0, 200.0});
        // The text has pairs that fonts often kern, such as AV and To, as well as a line break,
        // digits and characters beyond ASCII, so that more of a font's tables are put to use.
        box.setText("AVATAR To 0.5\nthe beam, für ∞ Takte");
        draw(box);
        // The text is drawn even with an empty font. That alone decides the result, whatever the
        // drawing did.
        return !font->isEmpty();
    }
};

}  // namespace

bool readTexture(std::string_view input) {
    return static_cast<bool>(host::decodeImageFile(input));
}

bool readBitmapFont(std::string_view input) {
    Studio studio;
    // A bitmap font keeps its glyphs in an image apart from the .fnt file. This is the page that
    // an input can name.
    studio.write(studio.library.file.getFontPath("DebugUI.png"), test::Picture(4, 4, kWhite).png());
    studio.write(studio.library.file.getFontPath("input.fnt"), input);
    return studio.drawText("input.fnt");
}

bool readOutlineFont(std::string_view input) {
    Studio studio;
    studio.write(studio.library.file.getFontPath("input.ttf"), input);
    return studio.drawText("input.ttf");
}

bool readFrameTable(std::string_view input) {
    Studio studio;
    studio.writeAsset("Input.lua", input);
    const auto sheet = studio.graphics.loadSpriteSheet("Input");
    if (!sheet) {
        return false;
    }
    // Only the table was written, with no Input.png beside it. One pixel stands in for the image,
    // so that the frames have something to be drawn from.
    sheet->texture->setImage({1, 1, {255, 0, 0, 255}});
    for (const auto& [name, index] : sheet->names()) {
        // Aligning comes before drawing, so that the frames are drawn as the alignment left them.
        sheet->align(name, CVCommon::XAlign::center, CVCommon::YAlign::top);
    }
    studio.drawFrames(*sheet);
    return true;
}

bool readClipGeometry(std::string_view input) {
    Studio studio;
    studio.writeSheet("Sheet");
    studio.write("Data/Sheet.geo", input);
    // The input is read twice: here, to learn whether it is accepted and to have a Geo to work on,
    // and again as the clip geometry of the sheet with the same name.
    Result<CVCommon::Geo> geo = CVCommon::Geo::load(studio.core.files, "Data/Sheet.geo");
    if (!geo) {
        return false;
    }
    // Has to come before the sheet is loaded with loadClipGeometry, since this is what lets the
    // library read a .geo file.
    CVCommon::Geo::installLoader(studio.library);
    studio.drawFrames(*studio.graphics.loadSpriteSheet("Sheet", false, {.loadClipGeometry = true}));
    // The results of these calls are dropped. They are made only to run the geometry code over
    // whatever shapes the input described.
    for (const CVCommon::PointIndex ring : geo->rings(0)) {
        geo->isPolygonValid(ring);
    }
    geo->closestSegment(0, {});
    geo->triangulate();
    geo->createBuffers();
    return true;
}

bool readMaterial(std::string_view input) {
    Studio studio;
    studio.writeMaterial();
    studio.write("Data/Materials/Input.material", input);
    const auto material = studio.graphics.loadMaterial("Materials/Input");
    // Passes a copy of the pointer, as the material is still needed for the reload and the unload
    // that follow.
    studio.drawWith(material);
    studio.graphics.reloadMaterial(*material, true);
    studio.graphics.unloadMaterial(material);
    return studio.complaints().empty();
}

bool readShader(std::string_view input) {
    Studio studio;
    studio.writeMaterial();
    // Replaces the description that writeMaterial has just put at the same path. In the other
    // order the seed would overwrite the input, and every input would give the same result.
    studio.writeAsset("Shaders/Particles.shd", input);
    studio.drawWith(studio.graphics.loadMaterial("Materials/Particles"));
    return studio.complaints().empty();
}

bool readParticles(std::string_view input) {
    Studio studio;
    studio.writeMaterial();
    studio.writeAsset("Input.particles", input);
    // Declared before the effect that is given its address, so it is destroyed after the handle.
    host::Prop target;
    target.setLocation(100.0, 50.0);
    const EffectHandle effect = studio.effects.CreateEffect("Input", &target, test::kRed, {}, {});
    studio.play(12);
    // Only the creation counts. What happens while the effect plays does not change the result.
    return effect != nullptr;
}

bool readTileMap(std::string_view input) {
    Studio studio;
    // The two sheets are for tilesets of the map. The one called "ground" is mapped to "Land"
    // below, so its name need not match a file.
    studio.writeSheet("Levels/Tilesets/Land");
    studio.writeSheet("Levels/Tilesets/items");
    studio.write("Data/Levels/input.lua", input);
    CVCommon::Tiled tiled(studio.core.log, studio.library.file, studio.graphics, "Linux");
    const auto map =
        tiled.getLayerInfosFromTiled("input", {.tTilesetToSpriteSheets = {{"ground", "Land"}}});
    if (!map) {
        return false;
    }
    // A layer can bring a prop for its whole grid, and cells of which only some hold a prop of
    // their own. The cells' props belong to the map, which therefore has to live until the frame
    // is drawn.
    for (const CVCommon::TileLayerInfo& info : map->tLayerInfos) {
        if (info.rGridProp) {
            studio.layer.insertProp(*info.rGridProp);
        }
        for (const auto& row : info.tProps) {
            for (const CVCommon::TileCell& cell : row) {
                if (const auto* prop = std::get_if<std::unique_ptr<CVCommon::TileProp>>(&cell)) {
                    studio.layer.insertProp(**prop);
                }
            }
        }
    }
    studio.screen.drawFrame();
    return true;
}

bool readComposition(std::string_view input) {
    Studio studio;
    studio.writeSheet("Sheet");
    // A second, empty level of 4 by 4, there for an input that refers to another composition.
    studio.write("Data/Levels/piece.xml", "<p><composition width='4' height='4'/></p>");
    studio.write("Data/Levels/input.xml", input);
    const std::array sheets{studio.graphics.loadSpriteSheet("Sheet")};
    CVCommon::XmlLevel levels(studio.core.log, studio.library.file);
    CVCommon::LevelModule level;
    const bool isLoaded =
        levels.loadAfterFX("input", sheets, {.layer = studio.layer, .bDown = true}, level);
    // Drawn even when loading failed, so that whatever a broken level left in the layer is drawn
    // too.
    studio.screen.drawFrame();
    return isLoaded;
}

}  // namespace lumenfold::fuzz
