/*
 * Checks how a level written as XML becomes entities, bounds, log lines and pixels. Small builders
 * put together the markup of layers, and the fixture wraps it in a composition of 400 by 400,
 * writes it out and loads it into one LevelModule. The expected places follow from x / 400 and 1 -
 * y / 400 plus the offset, as the XML counts y downward. The last test hands the loaded module on
 * to ThreeDee and checks the projected places frame by frame.
 */
#include "library/extras/composition/XmlLevel.h"

#include "library/extras/ExtrasTest.h"
#include "library/extras/composition/ThreeDee.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using Properties = std::vector<std::pair<std::string, std::string>>;

std::string transform(const Properties& properties) {
    std::string text;
    for (const auto& [type, value] : properties) {
        text += fmt::format("<property type='{}'><key value='{}'/></property>", type, value);
    }
    return "<group name='Transform'>" + text + "</group>";
}

// The layer's name and its source path come from the same word, and one size serves as width and
// height. The default of 100 matches both pictures in the sheet, so a test passes another size
// only to bring in a mismatch.
std::string footage(int index, const char* image, const Properties& properties, int size = 100) {
    return fmt::format(
        "<layer type='Footage' name='{0}' index='{1}' width='{2}' height='{2}'>"
        "<source path='art/{0}.png'/>{3}</layer>",
        image, index, size, transform(properties));
}

std::string nested(const char* source, const Properties& properties = {}) {
    return fmt::format("<layer type='Composition' source='{}'>{}</layer>", source,
                       transform(properties));
}

struct XmlLevelTest : ExtrasTest {
    // The flag is green in its upper half and blue in the lower, so a render shows which way it
    // was turned. The list of sheets starts with a null pointer, so a lookup has to get past an
    // empty entry.
    XmlLevelTest() {
        Picture flag(100, 100, kBlue);
        flag.paste(Picture(100, 50, kGreen), 0, 0);
        writeSheet("Art", {{"red", Picture(100, 100, kRed)}, {"flag", flag}});
        sheets = {nullptr, graphics.loadSpriteSheet("Art")};
    }

    void writeLevel(const std::string& name, const std::string& layers) const {
        write("Data/Levels/" + name + ".xml", "<project><composition width='400' height='400'>" +
                                                  layers + "</composition></project>");
    }

    // Each call writes to the same name, and levels keeps what it parsed under a name, so a second
    // call within one test gets the first document back. Nested sources are resolved from the
    // folder "world".
    bool load(const std::string& layers, Vec3 offset = {}, bool down = false) {
        writeLevel("world/main", layers);
        return levels.loadAfterFX("world/main", sheets, {layer, offset, down, &foreground}, level);
    }

    EntityProp& prop(int place) const { return *level.allEntities.at(place)->prop; }

    std::vector<std::shared_ptr<SpriteSheet>> sheets;
    host::Layer foreground;
    XmlLevel levels{core.log, library.file};
    // Declared after foreground and sheets, so it is destroyed before them.
    LevelModule level;
};

TEST_F(XmlLevelTest, PlacesFootageByItsTransform) {
    ASSERT_TRUE(load(
        "<layer type='Camera'/>" +
            footage(2, "red",
                    {{"Position", "200,0,-399"},
                     {"Scale", "50,100,100"},
                     {"Opacity", "50"},
                     {"Z_Rotation", "20"},
                     {"Orientation", "0,0,10"}}) +
            footage(3, "flag",
                    {{"Position", "0,400,-400"}, {"Z_Rotation", "20"}, {"Rotation", "5"}}, 105),
        {1.0, 2.0, 0.0}));

    // Across, 200 / 400 + 1 = 1.5; upward, 1 - 0 / 400 + 2 = 3.
    EXPECT_THAT(prop(0).location(), IsAt(1.5, 3.0, -399.0 / 400));
    EXPECT_THAT(prop(0).scale(), IsAt(0.5 / 400, 1.0 / 400, 1.0));
    // Z_Rotation and Orientation add up and the sign turns round: -(20 + 10) = -30.
    EXPECT_THAT(prop(0).rotation(), IsAt(0.0, 0.0, -30.0));
    EXPECT_EQ(prop(0).color(), (Color{0.5, 0.5, 0.5, 0.5}));
    EXPECT_DOUBLE_EQ(prop(0).priority(), 399.0 - 5.0);
    EXPECT_EQ(prop(0).layer(), &layer);
    EXPECT_THAT(prop(1).rotation(), IsAt(0.0, 0.0, 0.0));
    // A z of -400 puts a layer in the foreground while -399 does not, so the two layers of this
    // test stand on either side of the limit.
    EXPECT_EQ(prop(1).layer(), &foreground);
    // The bounds take the size from the XML, 105, not the picture's 100: the flag's middle is at 2
    // and half its height is 52.5 / 400. The top edge belongs to the red picture, 3 + 50 / 400 =
    // 3.125. A difference of 5 in size draws no complaint.
    EXPECT_DOUBLE_EQ(level.minY, 2.0 - 52.5 / 400);
    EXPECT_DOUBLE_EQ(level.maxY, 3.125);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(XmlLevelTest, NestsCompositionsAndShiftsThemDown) {
    writeLevel("pieces/bush",
               footage(1, "red", {{"Position", "400,0,0"}, {"Scale", "100,100,100"}}));
    ASSERT_TRUE(load(footage(1, "flag", {{"Position", "0,400,0"}}) +
                         nested("../pieces/bush", {{"Position", "400,0,0"},
                                                   {"Anchor_Point", "200,200,0"},
                                                   {"Scale", "50,50,100"}}),
                     {}, true));

    // The anchor is taken off before scaling: x = 400 + (400 - 200) * 0.5 = 500, which gives 1.25.
    // In the same way y = -100 gives 1.25, and half the scaled height adds 0.0625, so the level's
    // top is at 1.3125. Shifting down takes that off, leaving -0.0625 here, -1.3125 for the flag
    // and 0 for maxY.
    EXPECT_THAT(prop(1).location(), IsAt(1.25, -0.0625, -5.0));
    EXPECT_THAT(prop(1).scale(), IsAt(0.5 / 400, 0.5 / 400, 1.0));
    EXPECT_EQ(prop(1).layer(), &layer);
    EXPECT_THAT(prop(0).curPos, IsAt(0.0, -1.3125, 0.0));
    EXPECT_EQ(level.maxY, 0.0);
}

TEST_F(XmlLevelTest, KeepsAShapeAndParsesAFileOnce) {
    const std::string shape = R"(<layer type='Shape'><group name='Contents'>
        <property type='Shape_1'/><property type='Shape_1'><property type='Contents'>
        <property type='Path_1'><property><key><vertice x='1'/><vertice x='2'/></key></property>
        </property></property></property></group>)" +
                              transform({}) + "</layer>";
    ASSERT_TRUE(load(shape));
    // The file now holds broken markup, so this load can succeed only from what was parsed the
    // first time.
    ASSERT_TRUE(load("no longer <read"));

    ASSERT_EQ(level.collision.keys.size(), 2U);
    EXPECT_EQ(level.collision.keys[1].attribute("x").as_int(), 2);
    EXPECT_TRUE(level.collision.transform);
    // No footage was placed, so the lower bound keeps its starting value.
    EXPECT_EQ(level.minY, 9999999.0);
}

TEST_F(XmlLevelTest, ReportsEachFaultAndBuildsTheRest) {
    // The file does exist outside the folder, so the first fault below can come only from the
    // check of the path, not from a failed read.
    writeLevel("../outside", footage(1, "red", {}));
    // The order matters: entry n is written as "a/fault" plus n, and the third entry has to name
    // fault2 to contain itself.
    const std::pair<std::string, std::string> kFaults[] = {
        {nested("../../outside"), "it leaves the level folder"},
        {nested("../a/./../a/3"), "Failed to find or read XML file: a/../a/./../a/3"},
        {nested("../a/./fault2"), "it contains itself"},
        {footage(1, "none", {}), "TT_Warning: Failed to find none in sprite sheets."},
        {footage(1, "red", {{"Position", "1,x,3"}}), "\"Position\" has no proper value"},
        {"<layer type='Composition' source='x'/>", "it has no \"Transform\" group"},
        {"<layer type='Footage' index='1' width='1' height='1'/>", "it has no source"},
    };
    int number = 0;
    for (const auto& [fault, line] : kFaults) {
        const std::string name = fmt::format("a/fault{}", number++);
        writeLevel(name, fault + footage(9, "red", {}));
        lines.clear();
        LevelModule module;
        EXPECT_FALSE(levels.loadAfterFX(name, sheets, {layer}, module)) << line;
        EXPECT_THAT(complaints(), ElementsAre(HasSubstr(line)));
        // The sound layer after each fault is still built. The count stays at 1 from round to
        // round because each module is destroyed with its round and takes its entity off the
        // layer.
        EXPECT_EQ(layer.propCount(), 1) << line;
    }
}

TEST_F(XmlLevelTest, WarnsOfASizeThatIsFarOffAndNamesFrames) {
    EXPECT_TRUE(load(footage(1, "red", {}, 120)));
    EXPECT_THAT(complaints(),
                ElementsAre(HasSubstr("red\tAE wh:\t120\t120\tSprite wh:\t100\t100")));
    // With a folder in the layer name, the two parts change places, the extension goes and spaces
    // become hyphens. Without one, the name comes from the source file instead.
    EXPECT_EQ(XmlLevel::getSpriteName("Tree Top/Forest.psd", "x.png"), "Forest_Tree-Top");
    EXPECT_EQ(XmlLevel::getSpriteName("tree", "art/big tree.png"), "big-tree");
}

TEST_F(XmlLevelTest, DrawsEarlierLayersInFrontAtTheirOpacity) {
    ASSERT_TRUE(load(footage(1, "red", {{"Position", "150,200,0"}, {"Opacity", "50"}}) +
                         footage(2, "flag", {{"Position", "200,200,0"}, {"Z_Rotation", "90"}}),
                     {-0.5, -0.5, 0.0}));
    screen.viewport.scale = {1.0, 0.75};
    const Picture picture = screen.render();

    // Red covers -0.25 to 0 and the flag -0.125 to 0.125, so the three samples meet red alone,
    // both, and the flag alone. The quarter turn clockwise brings the flag's blue half to the
    // left, which shows through the half transparent red as 0.5 red plus 0.5 blue.
    EXPECT_THAT(picture.fromCenter({-75, 0}), IsColor({0.5, 0.0, 0.0}));
    EXPECT_THAT(picture.fromCenter({-25, 0}), IsColor({0.5, 0.0, 0.5}));
    EXPECT_THAT(picture.fromCenter({25, 0}), IsColor(kGreen));
}

TEST_F(XmlLevelTest, TheProjectionFollowsTheCameraEachFrame) {
    // The result is not checked, since the missing picture "none" makes the load report failure
    // although the red layer is built.
    load(footage(1, "red", {{"Position", "400,-400,4000"}}) + footage(2, "none", {}));
    ThreeDee threeDee(core.log, core.scheduler);
    threeDee.setupCamera(90.0);
    threeDee.setCameraPosition({0.0, 0.0, -10.0});
    threeDee.addModuleToUpdate(level);
    // This module is destroyed at the end of the statement, so the frames below run after an added
    // module has gone.
    threeDee.addModuleToUpdate(*std::make_unique<LevelModule>());
    threeDee.init();
    runFrames(1);
    // A view of 90 degrees from a distance of 10 spans 2 * 10 * tan(45°) = 20.
    EXPECT_DOUBLE_EQ(threeDee.projectionPlaneWidth(), 20.0);
    // The entity is at (1, 2, 10), 20 away from the camera, while the plane is 10 away. The factor
    // 10 / 20 halves both place and scale.
    EXPECT_THAT(prop(0).location(), IsAt(0.5, 1.0, 0.0));
    EXPECT_THAT(prop(0).scale(), IsAt(0.5 / 400, 0.5 / 400, 1.0));

    // This puts the entity level with the camera, at distance 0, where there is nothing to divide
    // by; the last projected place has to stay.
    prop(0).curPos.z = -10.0;
    runFrames(1);
    EXPECT_THAT(prop(0).location(), IsAt(0.5, 1.0, 0.0));

    threeDee.removeModule(LevelModule());
    EXPECT_TRUE(logged("Cannot remove a module"));
    prop(0).curPos.z = 0.0;
    threeDee.setCameraPosition({1.0, 0.0, -10.0});
    runFrames(1);
    // At z = 0 the factor is 1, so only the camera's own x is taken off: 1 - 1 = 0.
    EXPECT_THAT(prop(0).location(), IsAt(0.0, 2.0, 0.0));

    threeDee.removeModule(level);
    // Once the module is removed, a new curPos no longer reaches the projected location.
    prop(0).curPos.x = 5.0;
    runFrames(1);
    EXPECT_THAT(prop(0).location(), IsAt(0.0, 2.0, 0.0));
}

}  // namespace
}  // namespace lumenfold::CVCommon
