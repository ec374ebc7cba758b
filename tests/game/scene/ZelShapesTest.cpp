/*
 * Checks how ZelShapes hands out shapes from a fixed pool, which layer they are put in and how a
 * depth is divided. The shapes belong to the pool, so tests hold plain pointers that are usable
 * only until ClearShapes. The fixture calls Init before each test.
 */
#include "game/scene/ZelShapes.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

using enum native::DrawMode;

class ZelShapesTest : public testing::Test {
protected:
    ZelShapesTest() { shapes.Init(); }

    Stage stage;
    ZelShapes shapes{stage};
};

TEST_F(ZelShapesTest, ThePoolRunsOutAndIsWholeAgainOnceCleared) {
    ZelShape* first = shapes.CreateNewShapeBatch(DrawModeDiamond, 20);
    // The batch above took one of the 250 places, whatever its size, so 249 more shapes can be
    // made.
    for (int shape = 1; shape < 250; ++shape) {
        ASSERT_NE(shapes.CreateNewShape(), nullptr);
    }
    EXPECT_EQ(shapes.CreateNewShape(), nullptr);
    EXPECT_EQ(shapes.CreateNewShapeBatch(DrawModeArc), nullptr);

    shapes.ClearShapes();
    EXPECT_EQ(stage.mBackgroundLayer.propCount(), 0);
    // A pointer kept across the clearing still points into the pool, but using the shape is an
    // error until it is handed out again.
    EXPECT_THROW(first->SetRadii(1.0, 2.0), std::logic_error);

    EXPECT_EQ(shapes.CreateNewShapeBatch(DrawModeStar, 0), first);
    ASSERT_EQ(first->Prop().shapes().size(), 1U);
    EXPECT_EQ(first->Prop().shapes()[0].mode, DrawModeStar);
}

TEST_F(ZelShapesTest, TheLayerHoldsForLaterShapesUntilItIsSetAgain) {
    shapes.SetPropLayer(&stage.mGameLayer);
    // Clearing gives back the shapes but must not reset the chosen layer.
    shapes.ClearShapes();
    ZelShape* inGame = shapes.CreateNewShape();
    shapes.SetPropLayer(nullptr);

    // A null layer selects the background layer again.
    EXPECT_EQ(shapes.CreateNewShape()->Prop().layer(), &stage.mBackgroundLayer);
    EXPECT_EQ(inGame->Prop().layer(), &stage.mGameLayer);
}

TEST_F(ZelShapesTest, ADepthIsSharedBetweenTheShapeAndItsProp) {
    ZelShape& shape = *shapes.CreateNewShape();

    shape.SetPosition({3.0, 4.0, -20.0});
    // Half of the -20 stays in the shape and the other half goes to its prop, which sits one unit
    // lower still: -10 and -11.
    EXPECT_EQ(shape.GetPosition(), Vec3(3.0, 4.0, -10.0));
    EXPECT_EQ(shape.Prop().location(), Vec3(0.0, 0.0, -11.0));

    shape.SetPosition(shape.GetPosition());
    // Writing back the position just read is not neutral: the -10 is halved again, to -5 and, one
    // lower, -6.
    EXPECT_EQ(shape.Prop().location().z, -6.0);
}

}  // namespace
}  // namespace lumenfold
