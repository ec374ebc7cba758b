/*
 * Tests how schemas describe themselves as values, how a derived object takes over fields, and how
 * edits by path change a document and notify handlers. SchemaEditTest prepares a document for
 * editing and then registers ears on the document and its curve. They write their name and the key
 * into one list, which shows both who heard of an edit and in what order. Edits that do not fit
 * must leave document and list untouched.
 */
#include "library/kiln/Schema.h"

#include <gmock/gmock.h>

#include "base/Document.h"
#include "base/Json.h"
#include "library/kiln/Editable.h"
#include "library/kiln/SchemaTypes.h"
#include "support/TestCore.h"

namespace lumenfold::CVKiln {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string json(const Value& value) {
    return *writeJson(value);
}

TEST(Schema, DescribesItselfToTheHost) {
    // The expected text is parsed and compared as a value. A vec2 default of one component gives X
    // a default and leaves Y without one. The 10 given to the curve turns up twice, as the default
    // of the curve and as that of the Value field in its keyframes.
    const std::pair<SchemaPtr, const char*> cases[] = {
        {Schema::boolean(false, "Loops", "Emitter"),
         R"({tTypes = {"bool"}, default = false, sDescription = "Loops", sGroup = "Emitter"})"},
        {Schema::enumeration("a", {"a", "b"}),
         R"({tTypes = {"enum", "enum"}, default = "a", tCandidates = {"a", "b"}})"},
        {Schema::path({}, "Levels", "xml"),
         R"({tTypes = {"path", "string"}, sSubdirectory = "Levels", sExtension = "xml"})"},
        {Schema::table(Schema::string({})),
         R"({tTypes = {"table"}, rValueSchema = {tTypes = {"string"}}})"},
        {Schema::vec2(Value::list({4})),
         R"({tTypes = {"vec2", "object", "table"}, tDefaultVec = {4}, tFieldSchemas = {
                {tTypes = {"number"}, sDescription = "X component", default = 4},
                {tTypes = {"number"}, sDescription = "Y component"}}})"},
        {Schema::curve(10),
         R"({tTypes = {"curve", "array", "table"}, defaultValue = 10, rValueSchema = {
                tTypes = {"curve_keyframe", "object", "table"}, tFieldSchemas = {
                    {tTypes = {"number"}, sDescription = "Time offset", default = 0},
                    {tTypes = {"number"}, sDescription = "Value", default = 10},
                    {tTypes = {"number"}, sDescription = "Tangent", default = 0},
                    {tTypes = {"number"}, sDescription = "Variance", default = 0}}}})"},
    };
    for (const auto& [schema, expected] : cases) {
        EXPECT_TRUE(deepEqual(schema->toValue(), *parseDocument(std::string("return ") + expected)))
            << json(schema->toValue());
    }
}

TEST(Schema, ADerivedObjectSharesTheFieldsThatItLacks) {
    const auto base = Schema::object({{"a", Schema::number(1)}, {"b", Schema::number(2)}});
    const SchemaPtr own = Schema::string("x");
    const auto derived = Schema::derivedObject(*base, {{"b", own}, {"c", own}});

    EXPECT_EQ(derived->getFieldSchema("a"), base->getFieldSchema("a"));
    // The inherited field is the very object that the base holds, not a copy, and its parent now
    // is the derived schema. Walking up from it therefore no longer leads to the base.
    EXPECT_EQ(derived->getFieldSchema("a")->rParent.get(), derived.get());
    EXPECT_EQ(derived->getFieldSchema("b"), own.get());
    EXPECT_EQ(derived->getFieldSchema("d"), nullptr);
    const Value fields = derived->toValue()["tFieldSchemas"];
    // One schema under two keys is described by values that are equal by ==, without the need for
    // deepEqual.
    EXPECT_EQ(fields["b"], fields["c"]);
}

struct SchemaEditTest : testing::Test {
    /// Notes each edit that it hears of, with its own name and the key.
    struct Ear {
        void hear(const Value& /*table*/, const Value& key, const Value& /*value*/) {
            heard.push_back(name + " " + key.toString());
        }

        std::string name;
        std::vector<std::string>& heard;
    };

    SchemaEditTest() {
        Schema::prepareForEditing(document);
        // The trailing true asks for changes further down as well. An ear hears the key at its own
        // level: for a change at LIFETIME, 1, 2 the curve's ear gets 1 and the document's gets
        // LIFETIME.
        schema->registerChangeHandler(hub, document, ear("below document"), true);
        curve->registerChangeHandler(hub, document["LIFETIME"], ear("below curve"), true);
        curve->registerFieldInsertHandler(hub, document["LIFETIME"], ear("insert"));
        curve->registerFieldRemoveHandler(hub, document["LIFETIME"], ear("remove"));
    }

    EditHandler ear(const std::string& name) {
        // Asking for the same name again yields the same Ear, which is how a test can unregister a
        // handler that it did not keep. The nodes of a map stay where they are, so handlers may
        // hold on to an Ear while others are added.
        return EditHandler::of<&Ear::hear>(ears.try_emplace(name, Ear{name, heard}).first->second);
    }

    test::TestCore host;
    DelegateHub hub{host.core.log};
    // Declared before the schema that contains it, because members are initialized in this order.
    std::shared_ptr<ArrayType> curve = Schema::curve(1);
    std::shared_ptr<ObjectType> schema =
        Schema::object({{"LIFETIME", curve}, {"OFFSET", Schema::vec2({})}});
    Value document = *parseDocument(R"(return {
        LIFETIME = {{0, 1, 0, 0}, {0.5, 2, 0, 0}, {1, 3, 0, 0}},
        OFFSET = {1, 2},
        extra = {list = {1}, name = "x"},
    })");
    Value curvePath = Value::list({"LIFETIME"});
    std::map<std::string, Ear> ears;
    std::vector<std::string> heard;
};

TEST_F(SchemaEditTest, AChangeIsToldFromTheFieldUpToTheDocument) {
    // The cast throws if the elements of a curve are not containers.
    auto& keyframe = dynamic_cast<ContainerType&>(*curve->rValueSchema);
    const Value first = document["LIFETIME"][1];
    keyframe.registerChangeHandler(hub, first, ear("below keyframe"), true);
    keyframe.registerChangeHandler(hub, first, ear("keyframe"));
    keyframe.registerFieldChangeHandler(hub, first, 2, ear("field"));
    keyframe.registerFieldChangeHandler(hub, first, 3, ear("other field"));
    keyframe.registerChangeHandler(hub, document["LIFETIME"][2], ear("other keyframe"));

    EXPECT_TRUE(schema->modifyField(document, Value::list({"LIFETIME", 1, 2}), 9));
    EXPECT_EQ(first[2], 9);
    // Word goes from the field to its keyframe, then to the curve and the document. The ears on
    // field 3 and on the second keyframe stay silent.
    EXPECT_THAT(heard, ElementsAre("field 2", "keyframe 2", "below keyframe 2", "below curve 1",
                                   "below document LIFETIME"));

    heard.clear();
    // Removes the deep handler and the field handler; the plain one on the same keyframe must stay
    // in place.
    keyframe.unregisterChangeHandler(first, ear("below keyframe"));
    keyframe.unregisterFieldChangeHandler(first, 2, ear("field"));
    schema->modifyField(document, Value::list({"LIFETIME", 1, 2}), 8);
    EXPECT_THAT(heard, ElementsAre("keyframe 2", "below curve 1", "below document LIFETIME"));
}

TEST_F(SchemaEditTest, PathsFollowInsertsAndRemovals) {
    const Value first = document["LIFETIME"][1];
    const Value last = document["LIFETIME"][3];
    const Value added = Value::list({0.2, 5, 0, 0});

    // The new keyframe takes place 2 and pushes the last one from 3 to 4. Removing the first
    // afterwards moves them to 1 and 3, and paths asked for later must show that.
    EXPECT_TRUE(schema->insertField(document, curvePath, 2, added));
    EXPECT_EQ(json(Editable::path(added)), R"(["LIFETIME",2])");
    EXPECT_EQ(json(Editable::path(last)), R"(["LIFETIME",4])");

    EXPECT_TRUE(schema->removeField(document, curvePath, 1));
    EXPECT_EQ(Editable::parentKey(added), 1);
    EXPECT_EQ(Editable::parentKey(last), 3);
    // A value that has been taken out has an empty path and no parent.
    EXPECT_THAT(Editable::path(first).items(), IsEmpty());
    EXPECT_TRUE(Editable::parentContainer(first).isAbsent());
    // The curve's own change handler is not among these: an insert or removal inside the curve
    // goes to its insert and remove handlers, and the document above hears it as a change of
    // LIFETIME.
    EXPECT_THAT(heard, ElementsAre("insert 2", "below document LIFETIME", "remove 1",
                                   "below document LIFETIME"));
}

TEST_F(SchemaEditTest, DataThatTheSchemaDoesNotKnowIsEditedInSilence) {
    const Value loop = Value::newTable();
    // Makes the new data lead back to the document that will contain it, so following it without
    // care for cycles would not end.
    loop.set("back", document);

    // The list has one entry, so place 2 is just past its end and the value is appended.
    EXPECT_TRUE(schema->insertField(document, Value::list({"extra", "list"}), 2, 7));
    // The key is new: modifying a field that the table lacks adds it.
    EXPECT_TRUE(schema->modifyField(document, Value::list({"extra", "loop"}), loop));

    EXPECT_EQ(json(document["extra"]["list"]), "[1,7]");
    EXPECT_EQ(json(Editable::path(loop)), R"(["extra","loop"])");
    EXPECT_THAT(heard, IsEmpty());
    // Breaks the circle, since the document and the loop otherwise keep holding each other.
    loop.table()->clear();
}

TEST_F(SchemaEditTest, AnEditThatDoesNotFitChangesNothing) {
    const std::string before = json(document);

    // Places count from 1 and the curve has three keyframes, so 5 lies beyond even the place after
    // the last, where an insert could append. Removal has no such extra place, hence the separate
    // try with 4.
    for (const int index : {-1, 0, 5}) {
        EXPECT_FALSE(schema->insertField(document, curvePath, index, 1));
        EXPECT_FALSE(schema->removeField(document, curvePath, index));
        EXPECT_FALSE(schema->modifyField(document, Value::list({"LIFETIME", index}), 1));
        EXPECT_FALSE(schema->modifyField(document, Value::list({"OFFSET", index}), 1));
    }
    EXPECT_FALSE(schema->removeField(document, curvePath, 4));
    EXPECT_FALSE(schema->insertField(document, curvePath, 1, {}));
    // In turn: a vector with fixed fields, a table that is no list, a path that is not a list
    // itself, a text and a key that does not exist. None of them can take or lose an element.
    for (const Value& path : {Value::list({"OFFSET"}), Value::list({"extra"}), Value("LIFETIME"),
                              Value::list({"extra", "name"}), Value::list({"missing", 1})}) {
        EXPECT_FALSE(schema->insertField(document, path, 1, 1)) << json(path);
        EXPECT_FALSE(schema->removeField(document, path, 1)) << json(path);
    }
    // An empty path names no field, and the other two lead through something that is missing or is
    // a number.
    for (const Value& path :
         {Value::newTable(), Value::list({"missing", 1}), Value::list({"OFFSET", 1, 1})}) {
        EXPECT_FALSE(schema->modifyField(document, path, 1)) << json(path);
    }

    EXPECT_EQ(json(document), before);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace lumenfold::CVKiln
