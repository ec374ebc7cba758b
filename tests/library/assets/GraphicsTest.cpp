/*
 * Exercises the graphics facade against a test screen: viewports that follow the window, the
 * texture dump, the bounds of props and the live reload of assets. The reload tests build a full
 * chain from a picture and a shader through a material to a quad on the screen. They then change
 * one file at a time, report it to the debugger and look at the resulting pixel, which must change
 * for a good file and stay for a broken one.
 */
#include "library/assets/Graphics.h"

#include "host/render/QuadDeck.h"
#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using testing::ElementsAre;

struct GraphicsTest : testing::Test, TestLibrary {};

TEST_F(GraphicsTest, TheViewportsFollowTheWindowBeforeItsOwnerHearsOfIt) {
    std::vector<Vec2> heard;
    const Graphics::Viewports viewports = graphics.createWindow(
        "test", 1280, 720, [&](int, int) { heard.push_back(graphics.gameViewport.size); });
    EXPECT_EQ(viewports.ui.scale, (Vec2{1280, 720}));
    viewports.game.scale = {2, 2};

    screen.resize({800, 600});

    EXPECT_THAT(heard, ElementsAre(Vec2{800, 600}));
    EXPECT_EQ(viewports.ui.size, (Vec2{800, 600}));
    EXPECT_EQ(viewports.ui.scale, (Vec2{800, 600}));
    // The scale of the UI viewport follows the window, but a scale that the owner has set on the
    // game viewport survives the resize.
    EXPECT_EQ(viewports.game.scale, (Vec2{2, 2}));
}

TEST_F(GraphicsTest, DumpsTheTextures) {
    writeAsset("a.png", Picture(100, 100, kRed).png());
    writeAsset("b.png", Picture(16, 32, kRed).png());
    graphics.loadTexture("a");
    graphics.loadTexture("b");

    graphics.dumpTextures("tag");

    // Sizes are width * height * 4 bytes in units of 1024: 100 * 100 * 4 / 1024 = 39.0625 and 16 *
    // 32 * 4 / 1024 = 2. The rows end in a comma, which the header does not have.
    EXPECT_EQ(*core.files.read(documents.path() + "/Dumps/tag_1700000000.csv"),
              "PATH,WIDTH,HEIGHT,FORMAT,SIZE(KB)\na,100,100,RGBA,39.0625,\nb,16,32,RGBA,2,\n");
    EXPECT_THAT(lines, ElementsAre("a: 100x100 RGBA ~ 39.0625KB", "b: 16x32 RGBA ~ 2KB"));
}

TEST(PropBounds, OverlapIsOfOwnBoundsAndTheAggregateOfWorldBounds) {
    host::Prop a;
    host::Prop b;
    const host::Prop without;
    a.setBounds(Box{{0, 0, 0}, {1, 1, 0}});
    b.setBounds(Box{{0.5, 0, 0}, {2, 1, 0}});
    b.setLocation(10, 0, -1);

    // The bounds share x from 0.5 to 1 as long as the location of b is ignored. In the world b is
    // ten units away.
    EXPECT_TRUE(overlaps(&a, &b));
    EXPECT_FALSE(overlaps(&a, &without));
    EXPECT_FALSE(overlaps(nullptr, &a));

    using Props = std::vector<const host::Prop*>;
    // Moved by its location, b reaches from x = 10.5 to 12 at z = -1, and a lies at z = 0, so the
    // union spans both. The prop without bounds adds nothing.
    EXPECT_EQ(aggregateWorldBounds(Props{&without, &a, &b}), (Box{{0, 0, -1}, {12, 1, 0}}));
    // An empty list gives an empty box, but a list in which no prop has bounds gives no box at
    // all.
    EXPECT_EQ(aggregateWorldBounds(Props{}), Box{});
    EXPECT_EQ(aggregateWorldBounds(Props{&without}), std::nullopt);
}

/// A quad that fills the screen through a material, whose files are then changed.
struct LiveReloadTest : testing::Test, TestLibrary {
    LiveReloadTest() : TestLibrary({}, {16, 16}) {
        writeAsset("Images/a.png", Picture(2, 2, {1, 1, 0}).png());
        writeAsset("Shaders/Tint.shd", R"(return {
            sVertexShader = "Tint.vert", sFragmentShader = "Tint.frag",
            tVertexAttributes = {"position", "uv", "color"},
            tUniforms = {{sName = "view", type = "ViewProjection"},
                         {sName = "picture", type = "Texture"},
                         {sName = "tint", type = "Vec4", value = {1, 1, 1, 1}}}})");
        writeAsset("Shaders/Tint.vert", R"(uniform mat4 view; in vec3 position;
            void main() { gl_Position = view * vec4(position, 1.0); })");
        // The result is the middle of the picture times the tint. With the white tint of the
        // shader's default, the screen shows the picture's own color.
        writeAsset("Shaders/Tint.frag", fragment("texture(picture, vec2(0.5)) * tint"));
        write("Data/M.material", R"(return {sShader = "Shaders/Tint.shd", sTexture = "Images/a"})");

        // The quad covers the whole screen of 16 by 16 pixels, so the pixel at (8, 8) belongs to
        // it.
        quad.rect = {-8, -8, 8, 8};
        prop.setDeck(&quad);
        prop.setMaterial(graphics.loadMaterial("M.material"));
        layer.insertProp(prop);
        screen.show(layer);
    }

    static std::string fragment(const std::string& color) {
        return "uniform sampler2D picture; uniform vec4 tint; out vec4 result;\n"
               "void main() { result = " +
               color + "; }";
    }

    Color colorAfter(const std::string& path, std::string_view content) {
        write(path, content);
        // The change is reported by hand, and the reload has to be visible in the very next
        // render.
        library.debugger._onFileChange(path);
        return screen.render().at(8, 8);
    }

    host::QuadDeck quad;
    host::Layer layer;
    // Declared last and so destroyed first, while the deck and the layer it was connected to still
    // exist.
    host::Prop prop;
};

TEST_F(LiveReloadTest, ChangedFilesReachTheScreen) {
    EXPECT_THAT(screen.render().at(8, 8), IsColor({1, 1, 0}));

    writeAsset("Images/a.png", Picture(4, 4, {1, 0, 1}).png());
    // The reported file lies in the cache folder and is empty. The new color comes from the asset
    // written just before.
    EXPECT_THAT(colorAfter("Linux/_Cache/Images/a.png", ""), IsColor({1, 0, 1}));
    // The magenta picture times this tint is {1 * 0, 0 * 1, 1 * 1}, which is blue. The next step
    // drops the picture from the shader and shows the tint alone, so the material's value outlives
    // the rebuilt shader.
    EXPECT_THAT(colorAfter("Data/M.material", R"(return {
                    sShader = "Shaders/Tint.shd", sTexture = "Images/a",
                    tShaderValues = {{sName = "tint", type = "Vec4", value = {0, 1, 1, 1}}}})"),
                IsColor(kBlue));
    EXPECT_THAT(colorAfter("Linux/Munged/Shaders/Tint.frag", fragment("tint")), IsColor({0, 1, 1}));
    EXPECT_THAT(complaints(), testing::IsEmpty());
}

TEST_F(LiveReloadTest, BrokenFilesAreLoggedAndThePictureStays) {
    const Color before = screen.render().at(8, 8);

    // The name is not declared in the shader, so it does not compile, and the program in use is
    // kept.
    EXPECT_THAT(colorAfter("Linux/Munged/Shaders/Tint.frag", fragment("misspelt")),
                IsColor(before));
    EXPECT_TRUE(logged("misspelt"));
    EXPECT_THAT(colorAfter("Linux/Munged/Shaders/Tint.shd", R"(return {sVertexShader = "gone"})"),
                IsColor(before));
    EXPECT_TRUE(logged("Failed to load shader at \tShaders/Tint\tLinux/Munged/Shaders/Tint"));
    EXPECT_THAT(colorAfter("Data/M.material", "return {"), IsColor(before));
    EXPECT_TRUE(logged("Failed to load material at \tM\tData/M"));
}

}  // namespace
}  // namespace lumenfold::CVCommon
