/*
 * Reads the notation for patterns line by line into a list. The reader keeps the patterns so far
 * and the index of the one last begun: a `pattern` line begins one, a `mirror` line appends an
 * image of it, and other lines add records to it. Bad input throws a NotationError where it is
 * found, and a failure that `readLines` returns is passed on.
 */
#include "builder/patterns/PatternReader.h"

#include <optional>

#include "base/Math.h"
#include "builder/Notation.h"

namespace lumenfold::content {
namespace {

const std::map<std::string, BitType> kKinds{
    {"good", BitTypeGood}, {"scratch", BitTypeBad}, {"hold", BitTypeHold}, {"slice", BitTypeSlice}};

const std::map<std::string, Vec2> kMirrors{
    {"left-right", {-1.0, 1.0}}, {"top-bottom", {1.0, -1.0}}, {"half-turn", {-1.0, -1.0}}};

/// "x,y", or "radius@degrees".
Vec2 readPlace(std::string_view text) {
    // `0.5,-1` gives x and y as they stand. `1@90` has the radius first, whereas `polar` takes the
    // angle first.
    const std::size_t mark = text.find_first_of(",@");
    if (mark == text.npos) {
        throw NotationError(fmt::format("\"{}\" is not a place", text));
    }
    const double first = readNumber(text.substr(0, mark));
    const double second = readNumber(text.substr(mark + 1));
    return text[mark] == ',' ? Vec2{first, second} : Vec2::polar(Math::toRadians(second), first);
}

int readSector(std::string_view text) {
    const double sector = readNumber(text);
    // Fractions such as 3.5 fail the first comparison, and 16 is refused, not wrapped to 0. The
    // cast below therefore loses nothing.
    if (sector != Math::round(sector) || sector < 0.0 || sector >= Pattern::kNumSectors) {
        throw NotationError(fmt::format("\"{}\" is not a sector", text));
    }
    return static_cast<int>(sector);
}

/// If `words` begin with `keyword` and a value, removes the two and returns the value.
std::optional<std::string> takeOption(Words& words, std::string_view keyword) {
    // A keyword without a value is left in `words`, where `readLine` then reports it as out of
    // place.
    if (words.size() < 2 || words[0] != keyword) {
        return std::nullopt;
    }
    const std::string value = words[1];
    words = words.subspan(2);
    return value;
}

class PatternReader {
public:
    void readLine(Words words) {
        // The message uses the first word, so a line must come with at least one.
        if (words.size() < 3) {
            throw NotationError(fmt::format("\"{}\" needs two words after it", words[0]));
        }
        // Only `readRecord` removes words from `rest`. Whatever remains at the end is an error, so
        // `pattern` and `mirror` lines take exactly three words.
        Words rest = words.subspan(3);
        if (words[0] == "pattern") {
            // Read before the push, the size is the index that the new pattern is about to get.
            mOriginal = mPatterns.size();
            mPatterns.push_back({.name = words[1], .length = readNumber(words[2])});
        } else if (words[0] == "mirror") {
            // Several mirrors in a row all start from the original, as `mOriginal` stays put. The
            // image is complete before the list grows and moves its elements.
            mPatterns.push_back(
                original().mirrored(words[1], lookUp(kMirrors, words[2], "mirror")));
        } else {
            readRecord(words, rest);
        }
        if (!rest.empty()) {
            throw NotationError(fmt::format("\"{}\" is out of place", rest[0]));
        }
    }

    const std::vector<Pattern>& patterns() const { return mPatterns; }

private:
    Pattern& original() {
        if (mPatterns.empty()) {
            throw NotationError("no pattern has begun");
        }
        return mPatterns[mOriginal];
    }

    void readRecord(Words words, Words& options) {
        Pattern& pattern = original();
        // Mirror images are copies, so a record added after one would be missing from it. The
        // original being last in the list shows that none has been made yet.
        if (&pattern != &mPatterns.back()) {
            throw NotationError("the pattern has already been mirrored");
        }
        Pattern::Record record{.kind = lookUp(kKinds, words[0], "kind of note"),
                               .delay = readNumber(words[1])};
        if (record.kind == BitTypeSlice) {
            record.sector = readSector(words[2]);
        } else {
            record.start = readPlace(words[2]);
            // Without `to`, a note ends where it starts. `to` is looked for before `for`, so the
            // options must be written in that order; a slice takes no `to`.
            record.destination = readPlace(takeOption(options, "to").value_or(words[2]));
        }
        const std::optional<std::string> lifetime = takeOption(options, "for");
        // Without `for`, a record lasts to the end of the pattern: a delay of 2.5 in a length of 8
        // gives 5.5.
        record.lifetime = lifetime ? readNumber(*lifetime) : pattern.length - record.delay;
        pattern.records.push_back(record);
    }

    std::vector<Pattern> mPatterns;
    /// The place of the last pattern that is no mirror image.
    std::size_t mOriginal = 0;
};

}  // namespace

Result<std::vector<Pattern>> readPatterns(std::string_view text) {
    PatternReader reader;
    if (const Result<> read = readLines(text, [&](Words words) { reader.readLine(words); });
        !read) {
        return read.failure();
    }
    return reader.patterns();
}

}  // namespace lumenfold::content
