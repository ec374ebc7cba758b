#include "base/Document.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/Json.h"

namespace lumenfold {
namespace {

TEST(Document, ReadsEveryFormOfFieldAndValue) {
    const auto document = parseDocument(R"(-- a comment
        return { "first", name = 'it\'s', [5] = -1.5e2, ["two words"] = true, --[[ long
        comment ]] 2; nested = { {}, .5, }, escaped = "a\n\065\x42", gone = nil, raw = [=[x]]y]=] })");
    ASSERT_TRUE(document) << document.reason();

    const Value expected = Value::record({{"name", "it's"},
                                          {"two words", true},
                                          {"nested", Value::list({Value::newTable(), 0.5})},
                                          {"escaped", "a\nAB"},
                                          {"raw", "x]]y"}});
    expected.append("first");
    expected.append(2);
    expected.set(5, -150);
    EXPECT_TRUE(deepEqual(*document, expected)) << *writeDocument(*document);
}

TEST(Document, RefusesWhatIsNoDocumentWithLineAndReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1: expected 'return'"},
        {"return 3", "line 1: expected '{'"},
        {"return {\n a = os.exit() }", "line 2: 'os' is no value"},
        {"return { 1 + 2 }", "line 1: expected '}'"},
        {"return { 1e999 }", "line 1: malformed number"},
        {"return {\n\n 'open }", "line 3: unfinished text"},
        {"return { '\\999' }", "line 1: unknown escape in a text"},
        {"return { '\\", "line 1: unknown escape in a text"},
        {"return { 1,", "line 1: expected a value"},
        {"return {} {}", "line 1: unexpected text after the table"},
        {"return " + std::string(100000, '{'), "line 1: tables are nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(parseDocument(text).reason(), reason) << text.substr(0, 40);
    }
}

TEST(Document, WrittenDocumentsReadBackExactly) {
    const Value original =
        Value::record({{"end", 0.1 + 0.2},
                       {"1st", std::string("\"\\\n\0"
                                           "1\xff",
                                           6)},
                       {"list", Value::list({1e-300, false, Value::list({1})})}});
    original.set(-2.5, "odd key");

    const auto copy = parseDocument(*writeDocument(original));
    ASSERT_TRUE(copy) << copy.reason();
    EXPECT_TRUE(deepEqual(*copy, original));
}

TEST(Document, WritersRefuseCyclesAndInfinity) {
    const Value cycle = Value::newTable();
    cycle.set("self", cycle);
    for (const Value& value : {cycle, Value::list({std::numeric_limits<double>::infinity()})}) {
        EXPECT_FALSE(writeDocument(value));
        EXPECT_FALSE(writeJson(value));
    }
    cycle.table()->clear();
}

TEST(Json, ListsBecomeArraysAndOtherTablesObjects) {
    const Value mixed = Value::list({"a"});
    mixed.set("n", 2.5);
    const Value value = Value::record({{"list", Value::list({1, true})}, {"mixed", mixed}});
    EXPECT_EQ(*writeJson(value), R"({"list":[1,true],"mixed":{"1":"a","n":2.5}})");

    const Value read = *parseJson(R"({"list":[1,null,3],"1":"x"})");
    EXPECT_EQ(read["list"][3], Value(3));
    EXPECT_TRUE(read["list"][2].isAbsent());
    EXPECT_EQ(read["1"], Value("x"));
}

TEST(Json, ByteTextsSurviveAndBadInputFails) {
    const Value bytes = std::string("\0\x80\xff", 3);
    EXPECT_EQ(*writeJson(bytes, JsonText::Bytes), R"("\u0000\u0080\u00ff")");
    EXPECT_EQ(*parseJson(*writeJson(bytes, JsonText::Bytes), JsonText::Bytes), bytes);

    EXPECT_FALSE(parseJson(R"("\u0100")", JsonText::Bytes));
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_THAT(parseJson(std::string(100000, '[')).reason(), testing::HasSubstr("nested"));
}

}  // namespace
}  // namespace lumenfold
