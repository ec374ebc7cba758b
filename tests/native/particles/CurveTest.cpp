/*
 * Checks how curves are parsed, evaluated and bounded, with SIZE as the field through which text
 * becomes a `Curve`. A keyframe lists time, value, slope and variance, and `luck` scales the
 * variance.
 */
#include "native/particles/Curve.h"

#include <gtest/gtest.h>

#include "native/particles/Describe.h"

namespace lumenfold::native {
namespace {

Curve curve(const std::string& text) {
    return describe("SIZE = " + text)->values().size;
}

TEST(Curve, FollowsKeyframesTangentsAndVariance) {
    struct Case {
        const char* text;
        double time;
        double luck;
        double expected;
    };
    // Flat slopes ease in and out: at 0.25 the share is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 8
    // times that is 1.25. Slopes of 16 match 8 / 0.5, so that curve is straight. Keys may come
    // unsorted, and the end values hold outside them.
    for (const Case& c : {
             Case{"{7}", 0.3, 1.0, 7.0},
             Case{"{{0, 0, 0, 0}, {1, 8, 0, 0}}", 0.25, 0.0, 1.25},
             Case{"{{0, 0, 16, 0}, {0.5, 8, 16, 0}}", 0.125, 0.0, 2.0},
             Case{"{{0.8, 5, 0, 0}, {0.2, 3, 0, 0}}", 0.0, 0.0, 3.0},
             Case{"{{0.8, 5, 0, 0}, {0.2, 3, 0, 0}}", 1.0, 0.0, 5.0},
             Case{"{{0, 10, 0, 0}, {1, 10, 0, 4}}", 0.5, -1.0, 8.0},
         }) {
        EXPECT_DOUBLE_EQ(curve(c.text).at(c.time, c.luck), c.expected) << c.text;
    }
}

TEST(Curve, PeakAllowsForOvershootAndVariance) {
    // Halfway the slopes lift the value by (12 + 12) / 8 = 3, so with variance the curve reaches 4
    // + 2 = 6 though both keys sit at 1.
    const Curve arch = curve("{{0, 1, 12, 2}, {1, 1, -12, 2}}");
    EXPECT_GE(arch.peak(), arch.at(0.5, 1.0));
}

TEST(ParticleValues, AValueOfTheWrongFormChangesNothing) {
    const Value bad = *parseDocument(R"(return {
        SIZE = {}, RATE = 5, ALPHA = {{0, "one"}}, DURATION = 1e30, EMITTER_TYPE = "kEMITTER_Cone",
        GOAL_OFFSET = {1, 2, 3, 4}, SMOOTH_EMISSION = 1, SPARKLE = 1})");
    ParticleValues values;
    for (const Table::Entry& field : bad.table()->fields()) {
        EXPECT_FALSE(values.set(field.key.toString(), field.value)) << field.key.toString();
    }
    EXPECT_EQ(values, ParticleValues{});
}

}  // namespace
}  // namespace lumenfold::native
