/*
 * Checks the pickle writer against fixed text, against Python's own reader and against the host's
 * unpickle(). Values are dumped, read back in a child process or in memory, and compared,
 * including tables that are shared or hold themselves. Damaged text and nestings too deep or too
 * large must give a failed result.
 */
#include "library/kiln/Pickle.h"

#include <limits>

#include <gmock/gmock.h>

#include "library/geometry/GeoSchema.h"
#include "tools/editorhost/ChildProcess.h"
#include "tools/editorhost/LineReader.h"
#include "tools/editorhost/Unpickle.h"

namespace lumenfold::tools {
namespace {

using CVKiln::Pickle::dumps;
using namespace std::string_literals;

// An octal escape takes three digits at most, so \0001 is a zero byte and then the digit 1; the s
// suffix keeps the text from ending at that zero.
const std::string kAwkwardText = "\"\\n\n\r\0001\t\xe9'"s;

/// What Python prints for an expression in `v`, the value as its own reader takes it.
std::string askPython(const Value& value, const std::string& expression) {
    // Python reads its input to the end, so it prints nothing before closeInput(). With
    // encoding='bytes' texts and keys arrive as bytes, hence b'tFieldSchemas' below.
    const auto python = ChildProcess::start(
        {"python3", "-c",
         "import pickle, sys; v = pickle.loads(sys.stdin.buffer.read(), encoding='bytes'); print(" +
             expression + ")"});
    (*python)->sendLine(dumps(value));
    (*python)->closeInput();
    for (LineReader output((*python)->descriptor()); !output.hasEnded();) {
        if (const std::vector<std::string> lines = output.read(); !lines.empty()) {
            return lines.front();
        }
    }
    return {};
}

TEST(PickleTest, WritesTheTextThatHostsExpect) {
    EXPECT_EQ(dumps(Value::list({1.5, "a"})), "(dp1\nI1\nF1.500000\nsI2\nS\"a\"\ns.");
    EXPECT_EQ(dumps({}), "N.");
    EXPECT_EQ(dumps(-1e-9), "F-0.000000\n.");
}

TEST(PickleTest, PythonReadsEveryKindOfValue) {
    using Limits = std::numeric_limits<double>;
    // -2^63 still fits a signed 64-bit integer and 2^63 does not, so the latter comes out as a
    // float.
    const Value numbers = Value::list({true, false, 1, 0, -0.5, -0x1p63, 0x1p63, Limits::infinity(),
                                       -Limits::infinity(), Limits::quiet_NaN()});
    EXPECT_EQ(askPython(numbers, "*v.values()"),
              "True False 1 0 -0.5 -9223372036854775808 9.223372036854776e+18 inf -inf nan");
    EXPECT_EQ(askPython(kAwkwardText, "v.hex()"), "225c6e0a0d003109e927");

    const Value loop = Value::newTable();
    loop.append(loop);
    EXPECT_EQ(askPython(loop, "v[1] is v"), "True");
    loop.table()->clear();

    EXPECT_EQ(askPython(CVCommon::makeGeoSchema()->toValue(),
                        "(f := v[b'tFieldSchemas'])[b'tDefaultGeometry'] is "
                        "f[b'tFrameGeometry'][b'rValueSchema']"),
              "True");
}

TEST(PickleTest, TheHostReadsItBackAndNothingDamaged) {
    const Value shared = Value::list({0, 1, true, false, -2.25});
    const Value value = Value::record({{"a", shared}, {kAwkwardText, shared}, {"text", ""}});
    const std::string text = dumps(value);

    const Value read = *unpickle(text);
    EXPECT_TRUE(deepEqual(read, value));
    EXPECT_EQ(read["a"], read[kAwkwardText]);
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_FALSE(unpickle(text.substr(0, length))) << length;
    }
    // In turn: an item set on an empty stack, a memo entry that was never filled, a value left
    // over, None as a key, a malformed number, and a global looked up by name.
    for (const char* damaged : {"s.", "g1\n.", "NN.", "(dp1\nNI1\ns.", "Ix\n.", "cos\nsystem\n."}) {
        EXPECT_FALSE(unpickle(damaged)) << damaged;
    }
}

TEST(PickleTest, TheHostRefusesWhatItCouldNeitherCopyNorFree) {
    Value deep = Value::newTable();
    Value doubled = Value::newTable();
    // Each level nests the first value two tables deeper, 80 in all, while the second gains one
    // table a level but would unfold into 2^40 copies.
    for (int level = 0; level < 40; ++level) {
        deep = Value::list({Value::record({{"a", deep}})});
        doubled = Value::list({doubled, doubled});
    }
    EXPECT_FALSE(unpickle(dumps(deep)));
    EXPECT_FALSE(unpickle(dumps(doubled)));
    EXPECT_FALSE(unpickle("(dp1\nI1\ng1\ns.")) << "a table that holds itself";
}

}  // namespace
}  // namespace lumenfold::tools
