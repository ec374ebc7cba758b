/*
 * Runs small Lua scripts through ScriptSystem to pin down its classes, modules, limits and live
 * reloading. Tests write script files, load them by dotted name and check the outcome from C++ or
 * with assert inside Lua, where an empty error text means success. Classes load their ancestors on
 * demand and are kept by name. Modules fetched with require are merged into their existing table
 * when the debugger reports a change, so the order of writing, loading and reporting matters.
 */
#include "library/extras/scripts/ScriptSystem.h"

#include "library/extras/ExtrasTest.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;

struct ScriptSystemTest : ExtrasTest {
    ScriptSystemTest() {
        scripts.init("Linux");
        // Counts the notices that get as far as this listener, which shows below what happens to a
        // notice when a reload throws.
        library.debugger.dFileChanged.registerListener(
            CVKiln::FileListener::of<&ScriptSystemTest::onFileChange>(*this));
        writeScript("Entity", "local c = CreateSubclass() c.health = 3 return c");
    }

    void onFileChange(std::string_view /*path*/) { ++noticeCount; }

    void writeScript(const std::string& name, const std::string& text) const {
        write("Data/Scripts/" + name + ".lua", text);
    }

    /// The error of a script, or nothing.
    std::string run(const std::string& text) {
        write("check.lua", text);
        const auto chunk = scripts.interpreter().compileFile("check.lua");
        // If compilation fails, its own result is used in place of the call's, so reason() covers
        // both steps.
        return (chunk ? chunk->call() : chunk).reason();
    }

    void change(const std::string& name, const std::string& text) const {
        // The text must be in place before the notice, since the reload reads the file while the
        // notice is handled.
        writeScript(name, text);
        library.debugger._onFileChange("Data/Scripts/" + name + ".lua");
    }

    ScriptSystem scripts{core.log, library.file, library.debugger};
    int noticeCount = 0;
};

TEST_F(ScriptSystemTest, AClassIsLoadedOnceAndInheritsFromItsAncestors) {
    // Calls CreateSubclass inside a coroutine, so the nested load of Entity has to work there too.
    writeScript("Item", "return coroutine.wrap(CreateSubclass)('Entity')");
    writeScript("Items/Sword", R"(local c = CreateSubclass "Item"
        function c:hit(n) return self.health * n end
        return c)");
    const ScriptValue sword = scripts._GetClass("Items.Sword", "Scripts");

    EXPECT_EQ(sword["Type"].text(), "Items.Sword");
    EXPECT_EQ(sword["Parent"]["Type"].text(), "Item");
    // health is found two levels up, in Entity: 3 * 2 = 6.
    EXPECT_EQ(sword["hit"].call({sword, 2})->number(), 6.0);
    // Loaded classes are found by name alone; another directory does not lead to a second copy.
    EXPECT_EQ(scripts._GetClass("Items.Sword", "Elsewhere").identity(), sword.identity());
    // A script asks for its parent while it runs, so the descendant's line comes first and
    // Entity's last.
    EXPECT_THAT(lines, ElementsAre("Loading file Data/Scripts/Items/Sword.lua",
                                   "Loading file Data/Scripts/Item.lua",
                                   "Loading file Data/Scripts/Entity.lua"));
    // _UserData of the new class is the root of the chain, while Parent is the direct ancestor.
    EXPECT_EQ(run(R"(local sub = Util.createSubclass(g_classes["Items.Sword"])
        assert(sub._UserData == g_classes.Entity and sub.Parent.Type == "Items.Sword")
        assert(sub.health == 3 and not pcall(Util.createSubclass)))"),
              "");
}

TEST_F(ScriptSystemTest, AFailedLoadIsLoggedAndTriedAgain) {
    // Script texts for Bad, with a part of the complaint each must cause: failures to compile, to
    // run, to return a class, and to find a parent.
    const std::pair<const char*, const char*> kFaults[] = {
        {"return (", "Compiling Bad: Data/Scripts/Bad.lua:1:"},
        {"\x1bLua", "Compiling Bad: attempt to load a binary chunk"},
        {"error('no', 0)", "Executing Bad: no"},
        {"return 1", "Executing Bad: didn't return a table"},
        {"return CreateSubclass()", "Executing Bad: didn't return a proper table"},
        {"return CreateSubclass 'Gone'", "Compiling Gone: cannot open"},
        {"return CreateSubclass 'Heir'", "Executing Bad: the class is its own ancestor"},
        {"return CreateSubclass '../Scripts/Entity'", "no proper path"},
        {"return _CreateSubclass('Entity', '../Data/Scripts')", "no proper path"},
    };
    // Heir descends from Bad, so the fault in which Bad asks for Heir closes a circle.
    writeScript("Heir", "return CreateSubclass 'Bad'");
    for (const auto& [text, line] : kFaults) {
        // Cleared so that a complaint from an earlier pass cannot satisfy this one.
        lines.clear();
        writeScript("Bad", text);
        EXPECT_TRUE(scripts._GetClass("Bad", "Scripts").isNil()) << text;
        EXPECT_THAT(complaints(), testing::Contains(HasSubstr(line)));
    }
    // Heir failed along with Bad in the circle above. Once Bad is repaired both load, so a failure
    // leaves no trace behind.
    writeScript("Bad", "return CreateSubclass 'Entity'");
    EXPECT_TRUE(scripts._GetClass("Heir", "Scripts").isTable());
}

TEST_F(ScriptSystemTest, ScriptsCannotReachTheSystem) {
    // Text chunks may still be loaded, but not binary ones, and require refuses a path that climbs
    // out. The table in kept stays reachable, so its finalizer runs when the interpreter is closed
    // and calls require at that moment, which has to go well.
    EXPECT_EQ(run(R"(assert(not (io or os or package or debug or dofile or loadfile))
        assert(not load(string.dump(function() end), "dumped", "b"))
        assert(load("return math.pi")() == math.pi)
        assert(not pcall(require, "../../check"))
        kept = setmetatable({}, {__gc = function() require "Entity" end})
        print("done", 1))"),
              "");
    EXPECT_THAT(lines, ElementsAre("done\t1"));
}

TEST_F(ScriptSystemTest, AChangedModuleIsMergedInPlace) {
    writeScript("Game/Shop", "local m = {stock = {}, price = 1, old = true} m.self = m return m");
    // Holds on to the module and its inner table, and alters the latter, so that the checks below
    // can tell merging from replacing.
    ASSERT_EQ(run("shop = require 'Game.Shop' stock = shop.stock stock.swords = 2"), "");
    // Merging goes into nested tables: stock keeps swords and gains bows, price is overwritten,
    // and old stays although the new text leaves it out. The reference to itself must lead back to
    // the existing table.
    change("Game/Shop", "local m = {stock = {bows = 1}, price = 5} m.self = m return m");
    // A text that does not compile is logged, and the module keeps its values.
    change("Game/Shop", "return {");
    // Entity was not fetched with require here, so its change runs nothing.
    change("Entity", "error 'no module, so never run'");
    EXPECT_THROW(change("Game/Shop", "error 'slip'"), ReloadError);

    EXPECT_EQ(run(R"(assert(require "Game.Shop" == shop and shop.self == shop and shop.old)
        assert(shop.stock == stock and stock.swords == 2 and stock.bows == 1)
        assert(tostring(shop.price) == "5"))"),
              "");
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("Data/Scripts/Game/Shop.lua, Game.Shop: did not compile: ")));
    // Four changes but three notices: the one that threw did not reach the fixture's listener.
    EXPECT_EQ(noticeCount, 3);
}

TEST_F(ScriptSystemTest, TheSystemChoosesWhereModulesAreSearched) {
    write("CVKiln/Shared.lua", "return 7");
    // Not found on the search path for Linux. The failed attempt is not remembered, as the same
    // name succeeds below.
    EXPECT_FALSE(scripts.modules().require("Shared"));
    scripts.modules().chooseSearchPath("Android");
    // An unknown brand is logged, and the module can still be found afterwards.
    scripts.modules().chooseSearchPath("Other");
    EXPECT_EQ(scripts.modules().require("Shared")->number(), 7.0);
    EXPECT_THAT(lines, ElementsAre("Unrecognized OS brand 'Other'"));
}

}  // namespace
}  // namespace lumenfold::CVCommon
