/*
 * Splits text into lines of words for a caller's function, and turns the mistakes it throws into
 * failures with a line number.
 */
#include "builder/Notation.h"

#include <sstream>
#include <vector>

#include "base/Text.h"

namespace lumenfold::content {
namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A comment starts only where a word does: "a ;b c" gives just "a", while "a;b" stays one
    // word.
    for (std::string word; stream >> word && !word.starts_with(';');) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

Result<> readLines(std::string_view text, const std::function<void(Words)>& readLine) {
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // Lines without words are skipped but still counted, so the number in an error fits
            // the text.
            if (const std::vector<std::string> words = splitWords(line); !words.empty()) {
                // The words are gone after this call, so `readLine` must copy what it wants to
                // keep.
                readLine(words);
            }
        } catch (const NotationError& error) {
            return Failure{fmt::format("line {}: {}", number, error.what())};
        }
    }
    return {};
}

double readNumber(std::string_view text) {
    const auto number = parseNumber(text);
    if (!number) {
        throw NotationError(fmt::format("\"{}\" is not a number", text));
    }
    return *number;
}

}  // namespace lumenfold::content
