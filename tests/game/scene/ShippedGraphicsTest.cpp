/*
 * Loads the shaders, materials, textures and sprite sheets of the distribution and puts them to
 * use, to catch assets that the game could not show. File names are collected from the
 * distribution folder, so a newly added asset is covered without a change here. Shaders and
 * materials are drawn on a single quad, and each test ends by checking that nothing was logged as
 * a complaint.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "host/render/Material.h"
#include "host/render/QuadDeck.h"
#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The paths, relative to a folder of the distribution, of its files of one kind. There must be
/// some.
std::vector<std::string> shipped(std::string_view folder, std::string_view extension) {
    const fs::path root = fs::path(distFolder()) / folder;
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        if (file.extension() == extension) {
            // Paths are made relative to the folder and given forward slashes, the form in which
            // they are handed to the loaders.
            paths.push_back(file.lexically_relative(root).generic_string());
        }
    }
    // With an empty list the loops of the tests would have nothing to check and would pass.
    EXPECT_FALSE(paths.empty()) << extension;
    return paths;
}

class ShippedGraphicsTest : public testing::Test {
protected:
    ShippedGraphicsTest() {
        quad.texture = graphics.loadTexture("White");
        prop.setDeck(&quad);
        // The prop stays in the layer for the whole test. Later calls only exchange its material
        // or frame.
        game.scene.renderer.mUILayer.insertProp(prop);
    }

    /// Drawing is what compiles a shader, and the device logs what does not compile.
    void drawWith(std::shared_ptr<host::Material> material) {
        prop.setMaterial(std::move(material));
        prop.setScale(32.0, 32.0);
        game.screen.render();
        // Exactly one draw call shows that the prop was really drawn. Had it been skipped, a
        // broken shader would never be compiled and nothing would be logged.
        EXPECT_EQ(game.screen.device.frameStats().drawCalls, 1);
    }

    // Must come first: graphics refers into it, and the prop, which sits in one of its layers and
    // uses the quad, has to be destroyed before both.
    TestScene game{{.size = {320, 320}}};
    CVCommon::Graphics& graphics = game.library.graphics;
    host::QuadDeck quad;
    host::Prop prop;
};

TEST_F(ShippedGraphicsTest, EveryShaderCompiles) {
    for (const std::string& path : shipped("Linux/Munged", ".shd")) {
        SCOPED_TRACE(path);
        const auto material = std::make_shared<host::Material>();
        material->shader = graphics.loadShader(path);
        // A shader without programs would have nothing to compile, so it must fail here.
        ASSERT_THAT(material->shader->definition().programs, testing::Not(IsEmpty()));
        drawWith(material);
    }
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST_F(ShippedGraphicsTest, EveryMaterialDrawsAndFindsItsTextures) {
    for (const std::string& path : shipped("Data", ".material")) {
        SCOPED_TRACE(path);
        const auto material = graphics.loadMaterial(path);
        drawWith(material);
        for (const auto& texture : material->textures) {
            EXPECT_TRUE(texture->isLoadSuccessful());
        }
    }
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST_F(ShippedGraphicsTest, EveryTextureLoads) {
    for (const std::string& path : shipped("Linux/Munged", ".png")) {
        EXPECT_TRUE(graphics.loadTexture(path)->isLoadSuccessful()) << path;
    }
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST_F(ShippedGraphicsTest, EveryFrameButTheGapShowsSomething) {
    // Places the frames ten pixels from the left and bottom edges of the 320 pixel window.
    prop.setLocation(-150.0, 150.0);
    prop.setScale(1.0, -1.0);
    for (const auto& [path, frameCount] :
         {std::pair{"Images/BlockFont", 43U}, {"Images/misc", 27U}}) {
        const auto sheet = graphics.loadSpriteSheet(path);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->names().size(), frameCount);
        for (const auto& [name, index] : sheet->names()) {
            CVCommon::showFrame(prop, sheet.get(), name);
            // Compares two conditions, so it checks both directions: the frame named "." must be
            // blank, and a blank frame under another name is an error.
            EXPECT_EQ(game.screen.render().countOtherThan(kBlack) == 0, name == ".") << name;
        }
    }
    EXPECT_THAT(game.complaints(), IsEmpty());
}

}  // namespace
}  // namespace lumenfold::test
