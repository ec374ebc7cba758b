/*
 * Checks how material descriptions become materials: merging with a parent, defaults, references
 * to shaders and textures, and reloads. The fixture provides two shaders, and describe() writes a
 * description and reports it as changed, which reloads a material that is already loaded. A reload
 * has to replace the whole state of the material or, if the description cannot be resolved, leave
 * it alone. The counts in the texture and shader libraries show whether references were given back
 * on the way.
 */
#include "library/assets/MaterialLibrary.h"

#include "base/Document.h"
#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct MaterialLibraryTest : testing::Test, TestLibrary {
    MaterialLibraryTest() {
        writeAsset("S/v", "vertex");
        writeAsset("S/f", "fragment");
        for (const char* name : {"S/one.shd", "S/two.shd"}) {
            // The shader names its files without a folder, and they are found beside it in S. The
            // two shaders differ only in name, which is enough to see which one a material holds.
            writeAsset(name, R"(return {sVertexShader = "v", sFragmentShader = "f"})");
        }
    }

    /// Writes a description and reports the change.
    void describe(const std::string& name, const std::string& fields) {
        write("Data/" + name + ".material", "return {" + fields + "}");
        library.debugger._onFileChange("Data/" + name + ".material");
    }
};

TEST_F(MaterialLibraryTest, AChildIsMergedOverItsParentWhichStaysAsItIs) {
    // The child is loaded before the parent is read again below, so a merge that wrote into a
    // cached parent document would show up in the last check.
    library.dataCache.createCache("material", 4);
    const std::string parent = R"(
        sShader = "S/one", tColor = {1, 0, 0, 1},
        tShaderValues = {{sName = "a", value = 1}, {sName = "b", value = 2}},
        tShaderPermutation = {tFlags = {"x", "y"}, tSwitches = {{"s", "on"}, {"t", "on"}}})";
    describe("parent", parent);
    describe("child", R"(
        sParentMaterial = "parent.material", tColor = {0, 1},
        tShaderValues = {{sName = "c", value = 4}, {sName = "b", value = 3}},
        tShaderPermutation = {tFlags = {"y", "z"}, tSwitches = {{"u", "on"}, {"s", "off"}}})");

    const MaterialLibrary& materials = graphics.materialLibrary();
    // The color is replaced as a whole, even by a shorter one. Shader values are matched by name
    // and switches by their first entry: b becomes 3 and s becomes off in the parent's place,
    // while c and u are appended. Flags are united, so "y" appears once.
    EXPECT_TRUE(deepEqual(materials.loadMaterialData("child", false), *parseDocument(R"(return {
        sShader = "S/one", tColor = {0, 1},
        tShaderValues = {{sName = "a", value = 1}, {sName = "b", value = 3}, {sName = "c", value = 4}},
        tShaderPermutation = {tFlags = {"x", "y", "z"},
                              tSwitches = {{"s", "off"}, {"t", "on"}, {"u", "on"}}}})")));
    EXPECT_TRUE(deepEqual(materials.loadMaterialData("parent", false),
                          *parseDocument("return {" + parent + "}")));
}

TEST_F(MaterialLibraryTest, WhatADescriptionDropsReturnsToItsDefault) {
    describe("m", R"(
        sShader = "S/one", sTexture = "main", tColor = {0.5, 0, 0}, cullMode = "Back",
        depthTest = "Less", depthWrite = true, blendMode = {"GL_SRC_ALPHA", "GL_ONE"},
        tShaderValues = {{sName = "f", type = "Float", value = 2}},
        tDynamicShaderValues = {{sName = "t", type = "Time"}},
        tShaderPermutation = {tFlags = {"x"}, tSwitches = {{"s", "on"}}})");
    const auto material = graphics.loadMaterial("m.material");
    host::Material full;
    full.shader = graphics.shaderLibrary().find("S/one");
    full.texture = graphics.textureLibrary().find("main");
    // The description gives three numbers, and the missing alpha becomes 1.
    full.color = {0.5, 0, 0, 1};
    full.blendMode = host::kBlendAddByAlpha;
    full.cullMode = host::CullMode::Back;
    full.depthTest = host::DepthTest::Less;
    full.depthWrite = true;
    full.shaderValues = {{.name = "f", .numbers = {2}}};
    full.dynamicValues = {{.name = "t"}};
    full.flags = {"x"};
    full.switches = {{"s", "on"}};
    EXPECT_TRUE(full == *material);

    // An empty description still resets every field, besides the complaint about the shader. The
    // references of the old state are given back, so both libraries end up empty.
    describe("m", "");

    EXPECT_TRUE(host::Material() == *material);
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: \tMaterial needs a shader! \tm"));
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
    EXPECT_THAT(graphics.shaderLibrary().all(), IsEmpty());
}

TEST_F(MaterialLibraryTest, HoldsOneReferenceOnEachThingThroughReloads) {
    const std::string textures = R"(sTexture = "main",
        tShaderValues = {{sName = "second", type = "Texture", value = "other"}})";
    describe("m", R"(sShader = "S/one.shd", )" + textures);
    const auto first = graphics.loadMaterial("m");
    const auto second = graphics.loadMaterial("m");
    const auto other = graphics.textureLibrary().find("other");
    // Loading a name twice gives two materials, unlike fonts, which are shared.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->findShaderValue("second")->texture, other);

    graphics.unloadMaterial(second);
    // A second unload of the same material must not take away the references that the first one
    // still holds.
    graphics.unloadMaterial(second);
    describe("m", R"(sShader = "S/two", )" + textures);
    // The texture is the same object as before the reload, and its count is neither doubled nor
    // lost. The old shader has left the library, since the only material that used it now holds
    // the new one.
    EXPECT_EQ(graphics.textureLibrary().find("other"), other);
    EXPECT_EQ(other->refCount, 1);
    EXPECT_EQ(graphics.shaderLibrary().find("S/one"), nullptr);
    EXPECT_EQ(graphics.shaderLibrary().find("S/two")->refCount, 1);

    graphics.unloadMaterial(first);
    EXPECT_THAT(graphics.materialLibrary().all(), IsEmpty());
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
    EXPECT_THAT(graphics.shaderLibrary().all(), IsEmpty());
}

TEST_F(MaterialLibraryTest, AChangedParentACycleOrAMissingParentLeavesAMaterialAsItWas) {
    describe("parent", R"(sShader = "S/one", sTexture = "main", tColor = {1, 0, 0})");
    describe("child", R"(sParentMaterial = "parent")");
    const auto child = graphics.loadMaterial("child");
    // A copy by value, since a reload changes the material behind the pointer in place.
    const host::Material before = *child;

    // A change of the parent does not reload the child, so the cycle goes unnoticed until the
    // child's own description is reported.
    describe("parent", R"(sParentMaterial = "child")");
    EXPECT_THAT(complaints(), IsEmpty());
    describe("child", R"(sParentMaterial = "parent", tColor = {0, 0, 1})");
    // Both failing descriptions carry a new color, so a material that was changed before its
    // parent was resolved would differ from the copy.
    describe("child", R"(sParentMaterial = "missing", tColor = {0, 0, 1})");

    EXPECT_TRUE(before == *child);
    EXPECT_THAT(complaints(),
                ElementsAre(testing::EndsWith("cycle"),
                            "TT_Error: \tFailed to load material at \tmissing\tData/missing"));
}

TEST_F(MaterialLibraryTest, AShaderMayHavePermutations) {
    const auto describeShader = [&](const std::string& secondProgram) {
        writeAsset("S/p.shd", R"(return {tShaderFiles = {"f", "v"}, tShaderPermutations = {
            tFeatures = {"WIDE"}, tPerms = {{}, )" +
                                  secondProgram + "}}}");
    };
    // File numbers in a description start at 1 and become indices from 0: vertex file 2 and
    // fragment file 1 give (1, 0). The empty entry before it gets the default (0, 1).
    describeShader(R"({iVertexFile = 2, iFragmentFile = 1, tFeatures = {"WIDE"}})");
    const auto shader = graphics.loadShader("S/p.shd");
    // There are only two files, so number 3 is out of range. The reload is refused with one
    // complaint, and the definition stays as it was first loaded.
    describeShader("{iVertexFile = 3}");
    graphics.reloadAllShaders();

    const host::ShaderDefinition& definition = shader->definition();
    EXPECT_THAT(definition.sources, ElementsAre("fragment", "vertex"));
    EXPECT_THAT(definition.features, ElementsAre("WIDE"));
    EXPECT_THAT(definition.programs, ElementsAre(testing::FieldsAre(0, 1, IsEmpty()),
                                                 testing::FieldsAre(1, 0, ElementsAre("WIDE"))));
    EXPECT_THAT(complaints(), SizeIs(1));
}

}  // namespace
}  // namespace lumenfold::CVCommon
