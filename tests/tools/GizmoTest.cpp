/*
 * Drives the move, scale and rotate gizmos with pointer strokes and checks the delta they report,
 * the prop they carry and the picture drawn. A test builds a gizmo in the fixture's layer, fits it
 * to the window, then drags between two points. The drag leaves its stroke open, so that the gizmo
 * can be examined before the stroke ends.
 */
#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"
#include "tools/gizmos/RotateGizmo.h"
#include "tools/gizmos/ScaleGizmo.h"

namespace lumenfold::test {
namespace {

using namespace tools;

constexpr Vec2 kCenter{320, 240};

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Math::distance(arg, expected) < 1e-6;
}

/// The camera looks down the z axis, and a unit of the plane z = 0 is two pixels.
struct GizmoTest : testing::Test {
    GizmoTest() {
        screen.show(layer);
        layer.camera = &camera;
        camera.setLocation(0.0, 0.0, camera.focalLength(320));
    }

    void fit(BaseGizmo& gizmo) const { gizmo.updateScale(camera, 640, 480); }

    /// Between two points, in pixels from the centre of the window.
    static void drag(BaseGizmo& gizmo, Vec2 from, Vec2 to) {
        gizmo.beginStroke(kCenter + from);
        gizmo.updateStroke(kCenter + to);
    }

    TestCore host;
    TestDisplay screen{host.core, {640, 480}};
    host::Camera camera;
    host::Layer layer;
};

TEST_F(GizmoTest, KeepsItsSizeOnTheScreenUntilItIsDestroyed) {
    AxisGizmo gizmo(layer, {1, -1, 0});
    for (const double depth : {0.0, -900.0}) {
        gizmo.rProp.setLocation(0.0, 0.0, depth);
        fit(gizmo);
        const Picture picture = screen.render();
        EXPECT_THAT(picture.fromCenter({65, 0}), IsColor(kRed));
        EXPECT_THAT(picture.fromCenter({0, 65}), IsColor(kGreen));
        EXPECT_NEAR(picture.extentAgainst(kBlack).x1, kCenter.x + 80, 2.5);
        EXPECT_NEAR(picture.extentAgainst(kBlack).y1, kCenter.y + 80, 2.5);
    }
    gizmo.destroy();
    EXPECT_EQ(layer.propCount(), 0);
}

TEST_F(GizmoTest, MovesAlongTheGrabbedAxisOnly) {
    AxisGizmo gizmo(layer, {1, -1, 0});
    fit(gizmo);
    // Past the tip at 80 pixels, on the bare side of x, six pixels beside the shaft, and on the
    // bare side of y.
    for (const Vec2 miss : {Vec2{90, 0}, Vec2{-30, 0}, Vec2{40, 6}, Vec2{0, -30}}) {
        drag(gizmo, miss, {100, 100});
        EXPECT_FALSE(gizmo.isActive());
        EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3()));
    }
    // 40 pixels down the screen are 20 units, negative because window y grows downwards and world
    // y upwards.
    drag(gizmo, {0, 30}, {0, 70});
    EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3(0, -20, 0)));
    gizmo.endStroke();
    // With the stroke over, a pointer in the window's corner must no longer move the prop.
    gizmo.updateStroke({});
    EXPECT_THAT(gizmo.rProp.location(), IsNear(Vec3(0, -20, 0)));
}

TEST_F(GizmoTest, ScalesOneAxisOrAll) {
    ScaleGizmo gizmo(layer, {1, 1, 1});
    fit(gizmo);
    const Picture atRest = screen.render();

    // The factor is the ratio of the distances from the centre, 90 / 60 = 1.5, on the grabbed axis
    // alone.
    drag(gizmo, {60, 0}, {90, 0});
    EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3(1.5, 1, 1)));
    EXPECT_THAT(screen.render().fromCenter({90, 3}), IsColor(kRed));
    gizmo.endStroke();

    drag(gizmo, {2, 0}, {-120, 50});
    gizmo.endStroke();
    EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3(-1, -1, -1)));
    EXPECT_TRUE(screen.render() == atRest);
}

TEST_F(GizmoTest, TurnsAboutTheGrabbedRing) {
    RotateGizmo gizmo(layer, {1, 1, 1}, {0, 0, 10});
    fit(gizmo);
    drag(gizmo, {30, 30}, {0, 60});
    EXPECT_FALSE(gizmo.isActive());

    // A turn of 45 degrees clockwise on the screen is -45 about z; added to the starting 10 it
    // leaves the prop at -35.
    drag(gizmo, {60, 0}, {100, 100});
    EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3(0, 0, -45)));
    EXPECT_THAT(gizmo.rProp.rotation(), IsNear(Vec3(0, 0, -35)));
    gizmo.updateStroke(kCenter);
    EXPECT_THAT(gizmo.getDelta(), IsNear(Vec3(0, 0, -45))) << "the centre has no direction";
}

TEST_F(GizmoTest, ARayAlongTheGrabbedHandleChangesNothing) {
    // Below the line of sight, so that the z axis and the ring round y can be grabbed.
    const Vec3 center(0, -40, 0);
    AxisGizmo move(layer, {0, 0, 1});
    ScaleGizmo scale(layer, {0, 0, 1});
    RotateGizmo rotate(layer, {0, 1, 0});
    for (BaseGizmo* gizmo : std::initializer_list<BaseGizmo*>{&move, &scale, &rotate}) {
        gizmo->rProp.setLocation(center);
        fit(*gizmo);
        const Vec2 handle = layer.worldToWindow(center + Vec3(0, 0, gizmo->gizmoScale()));
        const Vec3 atRest = gizmo == &move ? Vec3() : gizmo->getDelta();
        drag(*gizmo, handle - kCenter, handle - kCenter + Vec2{10, 5});
        const Vec3 delta = gizmo->getDelta();
        // Shows that the handle was really grabbed; after a miss the check below would pass
        // without testing anything.
        EXPECT_NE(delta, atRest);
        // The ray through the centre runs along z, parallel to both handles and to the plane of
        // the ring, so it meets them at no definite point.
        gizmo->updateStroke(kCenter);
        EXPECT_EQ(gizmo->getDelta(), delta);
    }
}

}  // namespace
}  // namespace lumenfold::test
