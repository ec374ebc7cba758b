/*
 * Checks how materials and shaders decide what a prop looks like, with small GLSL programs whose
 * output colour tells which program, value or texture was used. A shader object is shared by its
 * materials and can be defined anew at any time; the next frame picks the change up. Values, flags
 * and switches belong to the material, and the device supplies what changes by itself, such as
 * time.
 */
#include "host/render/Material.h"

#include <fmt/core.h>

#include "host/render/DrawingTest.h"
#include "host/render/FrameBuffer.h"

namespace lumenfold::test {
namespace {

using namespace host;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kVertexSource = R"(
    uniform mat4 toClip;
    in vec4 position;
    void main() { gl_Position = toClip * position; })";

/// A shader that paints everything in the colour of a GLSL expression.
ShaderDefinition painting(std::string_view expression, std::string_view declarations = "") {
    // Doubled braces come out as single ones from fmt. The one empty program entry stands for a
    // permutation without features, and the uniform is listed so that the device fills in the
    // projection.
    return {.sources = {kVertexSource,
                        fmt::format("{}\nout vec4 result;\nvoid main() {{ result = {}; }}",
                                    declarations, expression)},
            .programs = {{}},
            .attributes = {"position"},
            .uniforms = {{"toClip", ShaderValueType::ViewProjection}}};
}

class MaterialTest : public DrawingTest {
protected:
    Material& addWithMaterial(Prop& prop) {
        prop.setMaterial(std::make_shared<Material>());
        return *prop.material();
    }

    // The quad carries a red texture, so red in the result means the deck's own texture was drawn.
    // Each material made here uses the one shader object of the fixture.
    Material& addShaded(const Rect& rect = kWholeScreen) {
        Material& material = addWithMaterial(addQuad(rect, kWhite, red));
        material.shader = shader;
        return material;
    }

    // Renders a new frame on each call, so calling it twice also tests a second frame.
    Color center() { return screen.render().fromCenter({}); }

    std::shared_ptr<Shader> shader = std::make_shared<Shader>("Shaders/Test");
    std::shared_ptr<Texture> red = makeTexture(Picture(4, 2, kRed));
};

TEST_F(MaterialTest, AShaderIsReloadedInPlaceAndOutlivesABrokenEdit) {
    addShaded();
    // A shader that has no definition yet draws nothing.
    EXPECT_EQ(center(), kBlack);
    shader->define(painting("vec4(0, 1, 0, 1)"));
    EXPECT_EQ(center(), kGreen);

    shader->define(painting("misspelt"));
    // The last program that worked stays in use. Drawing twice and finding a single complaint
    // shows that the failed build isn't reported in each frame.
    EXPECT_EQ(center(), kGreen);
    EXPECT_EQ(center(), kGreen);
    EXPECT_THAT(system.complaints(),
                ElementsAre(AllOf(HasSubstr("Shaders/Test"), HasSubstr("misspelt"))));

    shader->define(painting("vec4(0, 0, 1, 1)"));
    EXPECT_EQ(center(), kBlue);
}

TEST_F(MaterialTest, AReplacedBuiltinShaderServesItsKindOnceItHasPrograms) {
    addQuad({-32, -24, 0, 24}, kWhite, red);
    addQuad({0, -24, 32, 24}, kBlue);
    screen.device.setBuiltinShader(BuiltinShader::Deck2D, shader);
    // While the replacement has no programs, the built-in one goes on serving.
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kRed, kBlue, kRed, kBlue));
    shader->define(painting("vec4(0, 1, 0, 1)"));
    // The blue quad has no texture and is of another kind, so the replacement leaves it alone.
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kGreen, kBlue, kGreen, kBlue));
}

TEST_F(MaterialTest, AValueHoldsForItsMaterialAloneAndTheDefaultForOthers) {
    ShaderDefinition definition = painting("paint", "uniform vec4 paint;");
    definition.uniforms.push_back({"paint", ShaderValueType::Vec4, {0, 0, 1, 1}});
    shader->define(definition);
    Material& left = addShaded({-32, -24, 0, 24});
    Material& right = addShaded({0, -24, 32, 24});
    left.setShaderValue("paint", ShaderValueType::Vec4, {1, 0, 0, 1});
    // Setting a name again replaces its value: the left half must be green, not red.
    left.setShaderValue("paint", ShaderValueType::Vec4, {0, 1, 0, 1});
    // The right material never set the value and gets the definition's default, blue. Different
    // values need separate calls.
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kGreen, kBlue, kGreen, kBlue));
    EXPECT_EQ(screen.device.frameStats().drawCalls, 2);

    right.setShaderValue("paint", ShaderValueType::Vec4, {0, 1, 0, 1});
    // What counts for sharing a call is equal content, not the same material object.
    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
}

TEST_F(MaterialTest, ASecondTextureIsSampledBesideTheDecks) {
    shader->define(painting("texture(first, vec2(0.5)) + texture(second, vec2(0.5))",
                            "uniform sampler2D first, second;"));
    // The first sampler is given no value and reads the deck's red texture, so the sum is red plus
    // blue.
    addShaded().setShaderValue("second", makeTexture(Picture(1, 1, kBlue)));
    EXPECT_EQ(center(), (Color{1.0, 0.0, 1.0}));
}

TEST_F(MaterialTest, TheDeviceFillsInDynamicValues) {
    shader->define(painting("vec4(time, size.y / 96.0, texel.x, 1) * tint",
                            "uniform float time; uniform vec2 size, texel; uniform vec4 tint;"));
    Material& material = addShaded();
    material.color = {1.0, 1.0, 3.0};
    material.dynamicValues = {{"time", ShaderValueType::Time},
                              {"size", ShaderValueType::TargetSize},
                              {"texel", ShaderValueType::TexelSize},
                              {"tint", ShaderValueType::MaterialColor}};
    screen.device.drawFrame(0.2);
    // The time is 0.2 as passed to the frame, the height gives 48 / 96 = 0.5, and a texel of the
    // texture, 4 wide, is 0.25, tripled by the tint to 0.75.
    EXPECT_THAT(screen.capture().fromCenter({}), IsColor({0.2, 0.5, 0.75}));
}

TEST_F(MaterialTest, FlagsAndSwitchesChooseThePermutation) {
    ShaderDefinition definition = painting("vec4(WARM, MODE_FAST, 1, 1)", R"(
        #ifndef WARM
        #define WARM 0
        #endif
        #ifndef MODE_FAST
        #define MODE_FAST 0
        #endif)");
    definition.features = {"WARM", "MODE_FAST"};
    // There is no program for MODE_FAST alone, so a choice has to be made when just that is asked
    // for.
    definition.programs = {{.features = {"WARM", "MODE_FAST"}}, {}, {.features = {"WARM"}}};
    shader->define(definition);
    Material& material = addShaded();

    // A switch and its value join to form the feature MODE_FAST. As no program has it alone, the
    // one without features is used, and both numbers are 0.
    material.switches = {{"MODE", "FAST"}};
    EXPECT_EQ(center(), kBlue);
    // A flag that the shader doesn't know is ignored; the other joins the switch and picks the
    // first program.
    material.flags = {"UNKNOWN", "WARM"};
    EXPECT_EQ(center(), kWhite);
    // MODE_SLOW is no feature of this shader, which leaves WARM alone and the third program.
    material.switches = {{"MODE", "SLOW"}};
    EXPECT_EQ(center(), (Color{1.0, 0.0, 1.0}));
}

TEST_F(MaterialTest, WithoutAShaderItStillGivesTextureColorAndBlendMode) {
    screen.device.setClearColor(kBlue);
    Material& material = addWithMaterial(addSquare(8, kWhite));
    material.texture = red;
    material.color = {0.5, 1.0, 1.0};
    material.blendMode = kBlendAdd;
    // The red texture times the colour gives 0.5 of red, which is added to the blue background.
    EXPECT_THAT(center(), IsColor({0.5, 0.0, 1.0}));
}

TEST_F(MaterialTest, DepthTestAndCullingWorkOnTheScreenAndInABuffer) {
    screen.camera.setScale(1, 1);
    screen.showMirrored(layer);
    Prop& nearer = addSquare(8, kRed);
    addSquare(8, kGreen);
    for (Prop& prop : props) {
        Material& material = addWithMaterial(prop);
        // A fragment passes only if it is nearer than the depth already stored, so the depth has
        // to be written as well for one square to hide the other.
        material.depthTest = DepthTest::Less;
        material.depthWrite = true;
        material.cullMode = CullMode::Back;
    }
    // Sets the red square's location and rotation afresh, so it can run twice with the same start.
    const auto expectDepthAndCulling = [&] {
        nearer.setLocation(0, 0, 5);
        nearer.setRotation(0, 0, 0);
        EXPECT_EQ(center(), kRed);
        // Turned by half a circle, the nearer square shows its back and is culled, which uncovers
        // the green one.
        nearer.setRotation(0, 180, 0);
        EXPECT_EQ(center(), kGreen);
    };
    expectDepthAndCulling();

    // The layer now draws into a buffer, which therefore needs a depth store of its own for the
    // same checks to pass.
    layer.frameBuffer = std::make_shared<FrameBuffer>(64, 48);
    Layer later;
    screen.show(later);
    later.insertProp(addQuad(kWholeScreen, kWhite, layer.frameBuffer));
    expectDepthAndCulling();
}

}  // namespace
}  // namespace lumenfold::test
