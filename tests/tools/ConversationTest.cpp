/*
 * Tests how a conversation carries edits between a program, a user and a document on disk. The
 * fixture writes a file, opens it and plays the program's part through `hear`, while `sent`
 * gathers the lines that the conversation gives out. The tests then compare what was sent with
 * what the file holds.
 */
#include "tools/editorhost/Conversation.h"

#include <gmock/gmock.h>

#include "base/Json.h"
#include "support/TestCore.h"

namespace lumenfold::tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kFile = "a.particles";
constexpr const char* kText = "-- Sparks.\nreturn {}";
constexpr const char* kTypedEdit = R"({"call": "modifyField", "args": [["DURATION"], 2]})";

struct ConversationTest : testing::Test {
    ConversationTest() {
        host.write(kFile, kText);
        document.emplace(host.core.files, kFile, *HostedDocument::kindOf(kFile));
        conversation.emplace(host.core.log, &*document,
                             [this](std::string_view line) { sent.emplace_back(line); });
        hear("__editorReady", Value::record({{"tData", "(dp1\n."}}));
    }

    void hear(std::string_view name, const Value& param) {
        conversation->hearProgram(*writeJson(Value::record({{"name", name}, {"param", param}})));
    }

    void requestTogether(const Value& duration, const Value& warmUp) {
        hear(Edit::kTransactionBegin, {});
        for (const Edit& edit : {Edit{.tPath = Value::list({"DURATION"}), .value = duration},
                                 Edit{.tPath = Value::list({"WARMUP_TIME"}), .value = warmUp}}) {
            hear(edit.requestName(), edit.requestParameter());
        }
        // Edits within a transaction are held back, so nothing may go out before its end.
        EXPECT_THAT(sent, IsEmpty());
        hear(Edit::kTransactionEnd, {});
    }

    std::string saved() const { return *host.core.files.read(kFile); }

    test::TestCore host;
    // Declared before the conversation, which is given its address, and so destroyed after it.
    std::optional<HostedDocument> document;
    std::optional<Conversation> conversation;
    std::vector<std::string> sent;
};

TEST_F(ConversationTest, AcceptsOrRefusesATransactionAsAWhole) {
    // The duration would be accepted by itself, but "soon" is not a number, so neither edit
    // reaches the file.
    requestTogether(2, "soon");
    EXPECT_THAT(host.complaints(), ElementsAre(HasSubstr("WARMUP_TIME: expected a number")));
    EXPECT_EQ(saved(), kText);

    requestTogether(2, 3);
    EXPECT_THAT(sent, SizeIs(2));
    EXPECT_EQ(saved(), "-- Sparks.\nreturn {\n    DURATION = 2,\n    WARMUP_TIME = 3,\n}\n");
}

TEST_F(ConversationTest, SavesATypedEditButNeverOverTheWorkOfAnotherProgram) {
    conversation->hearUser(kTypedEdit);
    EXPECT_THAT(saved(), HasSubstr("DURATION = 2"));

    host.write(kFile, "return {RATE = {5}}");
    conversation->hearUser(kTypedEdit);
    EXPECT_EQ(saved(), "return {RATE = {5}}");
    // One line for two edits: the second meets a file that has changed since the last save, and
    // leaves it alone.
    EXPECT_THAT(sent, SizeIs(1));
}

}  // namespace
}  // namespace lumenfold::tools
