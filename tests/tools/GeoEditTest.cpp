/*
 * Tests the geometry editor by mouse strokes and by calls, with a real conversation and document
 * behind it. A stroke goes from the pointer to the tool, whose messages `answer` passes to the
 * conversation; the lines that come of this go straight back to the tool as calls, so its data can
 * be compared after `letGo`. `hold` and `letGo` split a stroke, so that a test can look at the
 * picture or make a call in between. Polygons and points count from 1.
 */
#include "tools/geoedit/GeoEdit.h"

#include <fmt/core.h>

#include "tools/ToolTest.h"
#include "tools/editorhost/Conversation.h"

namespace lumenfold::test {
namespace {

using namespace tools;
using host::keys::kAlt;
using host::keys::kControl;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The rectangle fills the window, so a unit of the geometry is a pixel.
constexpr std::string_view kDocument = R"(return {tDefaultGeometry = {
    tRect = {0, 0, 640, 480},
    tPolygons = {{tExteriorPoints = {{100, 300}, {300, 300}, {300, 100}, {100, 100}}}}}})";
constexpr std::string_view kSquare = "[[100,300],[300,300],[300,100],[100,100]]";

struct GeoEditTest : ToolTest<GeoEdit> {
    GeoEditTest() {
        disk.write("a.geo", kDocument);
        document.emplace(disk.core.files, "a.geo", *HostedDocument::kindOf("a.geo"));
        conversation.emplace(disk.core.log, &*document, [this](std::string_view line) {
            const Value parsed = *parseJson(line);
            tool->receiveCall(*parsed["call"].text(), parsed["args"]);
        });
        EXPECT_TRUE(start("a.geo"));
        answer();
    }

    /// Lets a real host hear the new messages, and returns their names.
    std::vector<std::string> answer() {
        std::vector<std::string> names;
        // Answering a message can make the tool post more, so the size is read anew on each turn,
        // and the message is copied in case the list moves in memory.
        for (; heard < messages.size(); ++heard) {
            const CVKiln::HostMessage message = messages[heard];
            if (message.name != "keyEvent") {
                names.push_back(message.name);
            }
            conversation->hearProgram(
                *writeJson(Value::record({{"name", message.name}, {"param", message.param}}),
                           JsonText::Bytes));
        }
        return names;
    }

    // The pointer counts y from the top and the geometry from the bottom: (303, 303) is reported
    // as (303, 177).
    void moveTo(Vec2 point) { host.input.pointer.reportMove({point.x, 480.0 - point.y}); }
    void setButton(bool down) { host.input.pointer.reportButton(host::MouseButton::Left, down); }

    // The modifier is down only for the press, so the tool has to settle the kind of stroke there
    // and keep it through the move.
    void hold(Vec2 from, Vec2 to, host::Key modifier = 0) {
        host.input.keyboard.report(modifier, true);
        moveTo(from);
        setButton(true);
        host.input.keyboard.report(modifier, false);
        moveTo(to);
    }

    std::vector<std::string> letGo() {
        setButton(false);
        runFrame();
        return answer();
    }

    /// A whole stroke within one frame.
    std::vector<std::string> drag(Vec2 from, Vec2 to, host::Key modifier = 0) {
        hold(from, to, modifier);
        return letGo();
    }

    const Value& polygons() const { return tool->data()["tDefaultGeometry"]["tPolygons"]; }
    std::string exterior(int polygon) const {
        return *writeJson(polygons()[polygon]["tExteriorPoints"]);
    }
    int redPixels() { return render().count(kRed, 0.4); }

    void writeSheet() const {
        disk.write("Linux/Munged/sheet.png", Picture(1, 1, kWhite).png());
        disk.write("Linux/Munged/sheet.lua", R"(return {texture = "sheet.png", frames = {
            {name = "wide.png", spriteSourceSize = {width = 200, height = 50}},
            {name = "tall.png", spriteSourceSize = {width = 50, height = 200}}}})");
    }

    std::optional<HostedDocument> document;
    std::optional<Conversation> conversation;
    std::size_t heard = 0;
};

TEST_F(GeoEditTest, HandsOverTheDocumentWithAFreshMeshAndReportsKeys) {
    const Value ready = messages.at(0).param;
    EXPECT_EQ(ready["identifier"], Value("7"));
    EXPECT_EQ(ready["globalName"], Value("GeoEdit"));
    EXPECT_THAT((*unpickle(*ready["tData"].text()))["tIndices"].items(), SizeIs(6));

    host.input.keyboard.report(kControl, true);
    host.input.keyboard.report('z', true);
    EXPECT_TRUE(deepEqual(messages.back().param, *parseJson(R"({"keyCode": 122, "bIsDown": true,
        "bShift": false, "bControl": true, "bAlt": false})")));
}

TEST_F(GeoEditTest, MovesAddsAndRemovesPoints) {
    // A caught corner keeps its distance from the pointer: taken from 3 off each way, it moves by
    // (20, 40), from (300, 300) to (320, 340).
    EXPECT_THAT(drag({303, 303}, {323, 343}), ElementsAre("requestModifyField"));
    // A new point sits at the pointer itself, (80, 210). It splits the edge from the last point to
    // the first, and enters the list at the front.
    EXPECT_THAT(drag({97, 200}, {80, 210}), ElementsAre("requestInsertField"));
    EXPECT_THAT(drag({298, 101}, {280, 60}, kControl), ElementsAre("requestInsertField"));
    EXPECT_THAT(drag({100, 100}, {100, 100}, kAlt), ElementsAre("requestRemoveField"));
    EXPECT_EQ(exterior(1), "[[80,210],[100,300],[320,340],[300,100],[280,60]]");
}

TEST_F(GeoEditTest, DrawsPolygonsInTheOpenAndHolesWithAlt) {
    EXPECT_THAT(drag({200, 200}, {210, 210}), IsEmpty());
    EXPECT_THAT(drag({400, 200}, {410, 210}, kAlt), IsEmpty());

    // Without movement the square gets a half side of 5. Otherwise the larger of the two distances
    // counts, so the hole below reaches 20 each way from (150, 150).
    drag({400, 200}, {400, 200});
    EXPECT_EQ(exterior(2), "[[395,205],[405,205],[405,195],[395,195]]");
    EXPECT_THAT(drag({150, 150}, {160, 170}, kAlt), ElementsAre("requestModifyField"));
    EXPECT_THAT(drag({250, 250}, {260, 250}, kAlt), ElementsAre("requestInsertField"));
    EXPECT_EQ(*writeJson(polygons()[1]["tNegativePolygons"][1]),
              "[[130,170],[170,170],[170,130],[130,130]]");
    EXPECT_THAT(disk.complaints(), IsEmpty());
}

TEST_F(GeoEditTest, ShowsAnInvalidStrokeRedAndUndoesIt) {
    // These give a square of 430 to 470 by 180 to 220, a hole of 190 to 210 in the first polygon,
    // and a small polygon within that hole.
    drag({450, 200}, {470, 200});
    drag({200, 200}, {210, 200}, kAlt);
    drag({200, 200}, {200, 200});
    const Value before = deepCopy(tool->data());
    // With its corner at (600, 200), the first polygon's edges pass x = 450 at y = 230 and y =
    // 150, clear of the square there and thus round it. With the corner at (600, 150) the upper
    // edge passes at y = 195, through the square.
    const struct {
        const char* name;
        Vec2 from;
        Vec2 to;
        host::Key modifier;
    } strokes[] = {
        {"a point dragged through a polygon", {300, 300}, {600, 150}},
        {"a point dragged round a polygon", {300, 300}, {600, 200}},
        {"a new point dragged round a polygon", {303, 200}, {600, 200}},
        {"a new point in a hole", {100, 200}, {200, 200}},
        {"a polygon across another", {350, 200}, {420, 200}},
        {"a polygon round another", {450, 240}, {530, 240}},
        {"a hole round another", {200, 230}, {250, 230}, kAlt},
        {"a corner moved past the hole", {300, 300}, {150, 150}},
        {"a corner of the hole moved past the polygon in it", {210, 210}, {193, 193}},
    };
    for (const auto& [name, from, to, modifier] : strokes) {
        // Red shows only while the button is down. Letting go sends nothing and leaves the data as
        // they were, so each stroke starts from the same state.
        hold(from, to, modifier);
        EXPECT_GT(redPixels(), 0) << name;
        EXPECT_THAT(letGo(), IsEmpty()) << name;
        EXPECT_EQ(redPixels(), 0) << name;
        EXPECT_TRUE(deepEqual(tool->data(), before)) << name;
    }
}

TEST_F(GeoEditTest, LetsARingEncloseAPolygonThatLiesInItsHole) {
    drag({200, 200}, {250, 200}, kAlt);
    EXPECT_THAT(drag({200, 200}, {200, 200}), ElementsAre("requestInsertField"));
    const struct {
        const char* name;
        Vec2 from;
        Vec2 to;
        const char* request;
    } strokes[] = {
        {"a point of the exterior", {300, 300}, {320, 340}, "requestModifyField"},
        {"a new point on the exterior", {200, 100}, {200, 70}, "requestInsertField"},
        {"a point of the hole", {150, 150}, {140, 130}, "requestModifyField"},
        {"a new point on the hole", {250, 200}, {270, 200}, "requestInsertField"},
        {"a point of the polygon in the hole", {205, 205}, {215, 215}, "requestModifyField"},
    };
    for (const auto& [name, from, to, request] : strokes) {
        hold(from, to);
        EXPECT_EQ(redPixels(), 0) << name;
        EXPECT_THAT(letGo(), ElementsAre(request)) << name;
    }
    EXPECT_EQ(exterior(1), "[[100,300],[320,340],[300,100],[200,70],[100,100]]");
    EXPECT_EQ(*writeJson(polygons()[1]["tNegativePolygons"][1]),
              "[[150,250],[250,250],[270,200],[250,150],[140,130]]");
    EXPECT_EQ(exterior(2), "[[195,205],[215,215],[205,195],[195,195]]");
}

TEST_F(GeoEditTest, ACallOfTheHostCancelsTheStroke) {
    hold({100, 200}, {50, 200});
    // The frame lets the tool take up the stroke before the call arrives.
    runFrame();
    call("setFrame", "[1]");
    EXPECT_THAT(letGo(), IsEmpty());
    EXPECT_EQ(exterior(1), kSquare);

    hold({500, 200}, {550, 200});
    runFrame();
    call("triangulate");
    // These requests are those of `triangulate`: had the stroke survived, a `requestInsertField`
    // would be among them. Six indices mean that there is still only the one square.
    EXPECT_THAT(letGo(),
                ElementsAre("requestTransactionBegin", "requestModifyField", "requestModifyField",
                            "requestModifyField", "requestModifyField", "requestTransactionEnd"));
    EXPECT_THAT(tool->data()["tIndices"].items(), SizeIs(6));

    hold({300, 300}, {350, 350});
    runFrame();
    call("removeField", R"([["tDefaultGeometry", "tPolygons"], 1])");
    EXPECT_THAT(letGo(), IsEmpty());
    // Removing a polygon does not rebuild the mesh, so the square of 200 by 200 stays in the
    // picture until the triangulation is hidden.
    EXPECT_EQ(render().countOtherThan(kBlack), 200 * 200) << "only the old mesh is left";
    call("showTriangulation", "[false]");
    EXPECT_EQ(render().countOtherThan(kBlack), 0);
}

TEST_F(GeoEditTest, RefusesBadCalls) {
    const Value before = deepCopy(tool->data());
    const std::pair<const char*, const char*> calls[] = {
        {"explode", "[]"},
        {"setFrame", "[9]"},
        {"setFrame", R"(["1"])"},
        {"customizeFrame", "[1]"},
        {"setReference", "[4]"},
        {"modifyField", "[]"},
        {"modifyField", R"([["tNothing", 1], 2])"},
        {"modifyField", R"([["tVertices", null, 1], []])"},
        {"modifyField", R"([["tDefaultGeometry"], null])"},
        {"modifyField", R"([["tDefaultGeometry", "tRect"], [0, 0, "wide", 4]])"},
        {"insertField", R"([["tDefaultGeometry", "tPolygons"], 1, {}])"},
        {"insertField", R"([["tIndices"], 1.5, 1])"},
        {"removeField", R"([["tDefaultGeometry", "tPolygons"], 2])"},
    };
    for (const auto& [name, args] : calls) {
        // Names repeat in the table, so a refusal logged for an earlier call must not count for
        // this one.
        disk.lines.clear();
        call(name, args);
        EXPECT_TRUE(disk.logged(fmt::format("Refused the call \"{}\"", name))) << name << args;
        EXPECT_TRUE(deepEqual(tool->data(), before)) << name << args;
    }
}

TEST_F(GeoEditTest, FramesTheReferenceSheetAndEditsItsOverrides) {
    writeSheet();
    call("setReference", R"(["sheet"])");
    EXPECT_THAT(answer(), ElementsAre("requestModifyField", "frameNames"));
    EXPECT_EQ(jsonOfPickle(messages.back().param), R"(["wide","tall"])");
    EXPECT_EQ(*writeJson(tool->data()["tDefaultGeometry"]["tRect"]), "[0,0,200,50]");
    call("setReference", R"(["sheet"])");
    EXPECT_THAT(answer(), IsEmpty());

    call("customizeFrame", "[2]");
    call("setFrame", "[2]");
    // The sheet has two frames, so this leaves the second on show.
    call("setFrame", "[3]");
    call("showTriangulation", "[false]");
    answer();
    // The frame of 50 by 200 is scaled by 480 / 200 = 2.4 to 120 by 480 and centred, so it runs
    // from 320 - 60 = 260 to 380.
    EXPECT_EQ(render().extentAgainst(kBlack), (Rect{260, 0, 380, 480}));
    drag({320, 240}, {344, 240});
    // A half side of 24 pixels is 10 units, so the first corner is (25 - 10, 100 + 10).
    EXPECT_EQ(*writeJson(tool->data()["tFrameGeometry"][2]["tPolygons"][1]["tExteriorPoints"][1]),
              "[15,110]");
    call("triangulate");
    answer();
    // The square of the default geometry takes the indices 1 to 6, and the frame's own square the
    // next six.
    EXPECT_EQ(*writeJson(tool->data()["tFrameIndexRanges"][2]), "[7,12]");

    call("setReference", R"(["missing"])");
    EXPECT_THAT(answer(), IsEmpty());
    // A sheet that cannot be found still displaces the old one, though no message tells the host.
    EXPECT_FALSE(library.graphics.spriteLibrary().find("sheet"));
}

}  // namespace
}  // namespace lumenfold::test
