/*
 * Draws one described particle at a time through a fixed camera and compares the vertices with
 * values worked out by hand: corners, colour bytes and texture coordinates. `quadsOf` goes from a
 * line of fields to a description, to `Billboards`, to a buffer cut to the quads written. With
 * four vertices to a quad, an empty result means that the particle was culled.
 */
#include "native/particles/Billboards.h"

#include <gtest/gtest.h>

#include "native/particles/Describe.h"

namespace lumenfold::native {
namespace {

using Vertices = std::vector<host::Vertex>;

/// One particle that flies to the right, seen through a mirrored camera whose view is 1000 wide.
Vertices quadsOf(const std::string& fields, glm::vec3 position = {}, Color tint = kWhite) {
    host::Camera camera;
    camera.fieldOfView = 90.0;
    camera.setLocation(0.0, 0.0, 500.0);
    camera.setScale(1.0, -1.0);
    // A SIZE among `fields` follows the default of 10, and the culling test counts on the later
    // one to win.
    const auto data = describe("SIZE = {10}, " + fields);
    const Billboards billboards(
        {.values = data->values(), .tables = data->tables(), .camera = &camera, .tint = tint});
    const Particle particle{.position = position, .flight = {200, 0, 0}};
    Vertices vertices(8);
    vertices.resize(4 * static_cast<std::size_t>(billboards.build({&particle, 1}, vertices)));
    return vertices;
}

std::array<int, 4> bytesOf(const host::Vertex& vertex) {
    return {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
}

TEST(Billboards, EachOrientationPutsTheTopLeftCornerInItsPlace) {
    struct Case {
        std::string orientation;
        std::string fields;
        glm::vec3 corner;
    };
    // SIZE 10 and Y_SCALE_FACTOR 2 give half extents of 5 and 10. A place off the origin gives
    // Radial a direction.
    const glm::vec3 position{0, 50, 0};
    for (const Case& c : {
             Case{"None", "", {-5, -10, 0}},
             Case{"CameraFacing", "PIVOT_LOCATION = {-1, -1}", {0, -20, 0}},
             Case{"Velocity", "", {10, -5, 0}},
             Case{"ProportionalVelocity", "PROPORTIONAL_VELOCITY = {1, 2}", {50, -5, 0}},
             Case{"FixedAxis", "BILLBOARD_AXIS = {-1, 0, 0}", {-10, 5, 0}},
             Case{"FixedAxisVelocity", "", {10, 0, 5}},
             Case{"Radial", "", {5, 10, 0}},
             Case{"Rotation3D", "", {0, -10, 5}},
         }) {
        const Vertices quad = quadsOf(
            "Y_SCALE_FACTOR = {2}, BILLBOARD_ORIENTATION = "
            "'BILLBOARDORIENTATION_" +
                c.orientation + "', " + c.fields,
            position);
        const glm::vec3 corner = glm::vec3(quad.at(0).x, quad[0].y, quad[0].z) - position;
        EXPECT_LT(glm::distance(corner, c.corner), 0.05F) << c.orientation;
    }
}

TEST(Billboards, IncandescenceRunsFromCoveringOverAddingToWhiteHeat) {
    const auto shade = [](const std::string& incandescence) {
        return bytesOf(quadsOf("ALPHA = {0.4}, COLOR_G = {0.5}, INCANDESCENCE = " + incandescence,
                               {}, {1.0, 1.0, 0.0, 1.0})
                           .at(0));
    };
    // Alpha 0.4 makes red 0.4 * 255 = 102, and COLOR_G halves green. At 1 the alpha byte is 0, and
    // the 0.5 beyond that adds 0.5 * 102 = 51 to all three colours.
    EXPECT_EQ(shade("{0}"), (std::array{102, 51, 0, 102}));
    EXPECT_EQ(shade("{1}"), (std::array{102, 51, 0, 0}));
    EXPECT_EQ(shade("{1.5}"), (std::array{153, 102, 51, 0}));
}

TEST(Billboards, AFlipbookLoopsAndBlends) {
    // Two frames a side make four, so time 7.2 wraps to 3.2: frame 3, then 0.2 of the way to frame
    // 0, which gets 0.2 * 255 = 51 when blended.
    const std::string book = "ANIMATION_FRAMES_PER_DIMENSION = 2, ANIMATION_TIME = {7.2}, ";
    const Vertices plain = quadsOf(book + "ANIMATION_TYPE = 'ANIMATION_LoopingNoBlend'");
    ASSERT_EQ(plain.size(), 4U);
    EXPECT_EQ(glm::vec2(plain[0].u, plain[0].v), glm::vec2(0.5F));
    EXPECT_EQ(glm::vec2(plain[2].u, plain[2].v), glm::vec2(1.0F));

    const Vertices blended = quadsOf(book + "ANIMATION_TYPE = 'ANIMATION_Looping'");
    ASSERT_EQ(blended.size(), 8U);
    EXPECT_EQ(blended[0].u, 0.0F);
    EXPECT_EQ(blended[0].color.r, 51);
    EXPECT_EQ(blended[4].color.r, 204);
}

TEST(Billboards, CullingFadesOverItsRange) {
    // Each case lies midway in its range: 500 is half the view's width, 10 is 0.01 of it, and the
    // camera is 500 away.
    for (const char* halfway :
         {"SIZE = {500}", "FAR_CULL_RANGE = {0.02, 0}", "DISTANCE_CULL_RANGE = {400, 600}"}) {
        EXPECT_NEAR(quadsOf(halfway).at(0).color.r, 128, 1) << halfway;
    }
    EXPECT_TRUE(quadsOf("SIZE = {601}").empty());
    EXPECT_FALSE(quadsOf("SIZE = {601}, NEAR_CULL_RANGE = {-1, -1}").empty());
    EXPECT_TRUE(quadsOf("", {0, 0, 510}).empty());
}

TEST(Billboards, LightFallsFromTheTopOfTheScreen) {
    const Vertices quad = quadsOf(R"(LIGHTING_MODEL = "LIGHTINGMODEL_TopDown",
        LIGHTING_NORMAL = "LIGHTINGNORMAL_CenterToVert", LIGHT_COLOR_TOP = {1, 0, 0},
        LIGHT_COLOR_BOTTOM = {0, 0, 1}, LIGHT_COLOR_BOTTOM_INTENSITY = 0.5)");
    // The corner lies 45 degrees off the vertical, so the top light gets (1 + 0.707) / 2 = 0.854,
    // or 218, and the bottom one 0.146 at half intensity, or 19.
    EXPECT_EQ(bytesOf(quad.at(0)), (std::array{218, 0, 19, 0}));
    EXPECT_EQ(bytesOf(quad.at(3)), (std::array{37, 0, 109, 0}));
}

TEST(Billboards, OnlyAScreenSpaceDisplacementDependsOnThePlace) {
    const auto u = [](const std::string& space, glm::vec3 position) {
        return quadsOf("UVDISPLACEMENT_FACTOR = {0.1}, UVDISPLACEMENT_TYPE = 'UVDISPLACEMENT_" +
                           space + "SpaceNormalMap'",
                       position)
            .at(1)
            .u;
    };
    EXPECT_NEAR(u("Particle", {}), 1.1, 1e-3);
    EXPECT_EQ(u("Particle", {}), u("Particle", {0, 250, 0}));
    EXPECT_NEAR(u("Screen", {}) - u("Screen", {0, 250, 0}), 0.1, 0.01);
}

}  // namespace
}  // namespace lumenfold::native
