/*
 * Pins down the table that each of our schema kinds hands to the host. Each case pairs a built
 * schema with the Lua fields expected of it; the fields are parsed into a table and compared in
 * depth, so neither spacing nor the order of named fields counts.
 */
#include "library/geometry/CVSchema.h"

#include <gtest/gtest.h>

#include "base/Document.h"

namespace lumenfold::CVCommon {
namespace {

TEST(CVSchemaTest, TellsTheHostOurOwnKindsOfField) {
    // Arguments given as {} leave their field out, as with the default of dataPath, whereas
    // componentTable keeps an empty tFieldSchemas. The third argument of linecode and entityName
    // comes out as sAnnotation, not sDescription.
    const std::pair<CVKiln::SchemaPtr, std::string> cases[] = {
        {CVSchema::prototype("a", "b"),
         R"(tTypes = {"prototype", "string"}, default = "a", sDescription = "b")"},
        {CVSchema::dataPath({}, "Levels", "xml"),
         R"(tTypes = {"path", "string"}, sRoot = "Data", sSubdirectory = "Levels", sExtension = "xml")"},
        {CVSchema::resource({}, "Art", "png"),
         R"(tTypes = {"resource", "string"}, sRoot = "Art", sExtension = "png", bIncludeExtension = false)"},
        {CVSchema::linecode({}, {}, "c"), R"(tTypes = {"linecode", "string"}, sAnnotation = "c")"},
        {CVSchema::entityName({}, {}, "c"),
         R"(tTypes = {"entityName", "string"}, sAnnotation = "c")"},
        {CVSchema::metaData(CVSchema::number({})),
         R"(tTypes = {"metaData", "object", "table"}, sDescription = "Meta data",
            tFieldSchemas = {{tTypes = {"number"}}})"},
        {CVSchema::sequenceCommandMetaData("a"),
         R"(tTypes = {"sequenceCommandmetadata", "string"}, default = "a",
            sDescription = "Sequence command meta data")"},
        {CVSchema::componentTable({}),
         R"(tTypes = {"componentTable", "object", "table"}, tFieldSchemas = {})"},
    };
    for (const auto& [schema, fields] : cases) {
        // On a mismatch the actual table is printed as a document, ready to hold against the
        // expected text.
        EXPECT_TRUE(deepEqual(schema->toValue(), *parseDocument("return {" + fields + "}")))
            << *writeDocument(schema->toValue());
    }
}

}  // namespace
}  // namespace lumenfold::CVCommon
