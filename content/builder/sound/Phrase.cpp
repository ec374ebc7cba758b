/*
 * Builds a run of timed strokes from two notations, one with a symbol for each step and one with a
 * word for each note, and repeats the run over a given length. A new stroke starts where the
 * phrase ends so far, and a rest only moves that end. Adding to a phrase that has content
 * continues it. When bad input throws, what was added before it stays.
 */
#include "builder/sound/Phrase.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "builder/sound/Score.h"

namespace lumenfold::content {
namespace {

constexpr double kAccented = 1.0;
constexpr double kPlain = 0.75;
constexpr double kSoft = 0.4;

bool takePrefix(std::string_view& text, char mark) {
    const bool found = text.starts_with(mark);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool takeSuffix(std::string_view& text, char mark) {
    const bool found = text.ends_with(mark);
    text.remove_suffix(found ? 1 : 0);
    return found;
}

}  // namespace

int readPitch(std::string_view name) {
    // A letter's position is its semitone above C, and the spaces stand for the black keys.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::size_t semitone = name.empty() ? kSemitones.npos : kSemitones.find(name.front());
    std::string_view octave = name.substr(name.empty() ? 0 : 1);
    const int accidental = takePrefix(octave, '#') ? 1 : takePrefix(octave, 'b') ? -1 : 0;
    if (semitone == kSemitones.npos || octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
        throw NotationError(fmt::format("\"{}\" is not a note", name));
    }
    // "F#2" gives 12 * 3 + 5 + 1 = 42. An accidental may cross the octave: "Cb4" is 59, just below
    // "C4".
    return 12 * (octave[0] - '0' + 1) + static_cast<int>(semitone) + accidental;
}

void Phrase::addSteps(std::span<const std::string> words) {
    for (const std::string& word : words) {
        for (const char symbol : word) {
            addStep(symbol);
        }
    }
}

void Phrase::addStep(char symbol) {
    switch (symbol) {
        case '|':
            checkBarLine();
            break;
        case '-':
            if (mStrokes.empty()) {
                throw NotationError("there is no stroke for \"-\" to hold");
            }
            // The phrase grows along with the stroke, so that the next one starts after the hold:
            // "c--" is one stroke of 3 steps. The held stroke may come from an earlier line.
            mStrokes.back().length += 1.0;
            mLength += 1.0;
            break;
        case 'X':
            add({.what = "x", .length = 1.0, .velocity = kAccented});
            break;
        case 'o':
            add({.what = "x", .length = 1.0, .velocity = kSoft});
            break;
        case 'r':
            // The two halves add up to one step, which keeps the bar lines right.
            add({.what = "x", .length = 0.5, .velocity = kPlain});
            add({.what = "x", .length = 0.5, .velocity = kSoft});
            break;
        case 'C':
            add({.what = "c", .length = 1.0, .velocity = kAccented});
            break;
        default:
            // Takes any other symbol, also "." for a rest. One without a meaning is refused only
            // when `Harmony` looks for its pitches.
            add({.what = std::string(1, symbol), .length = 1.0, .velocity = kPlain});
    }
}

void Phrase::addNotes(std::span<const std::string> words) {
    // A length holds for the following words until another is given: "A4:3 C5 E5:1" has lengths 3,
    // 3 and 1.
    double length = 1.0;
    for (std::string_view word : words) {
        if (word == "|") {
            checkBarLine();
            continue;
        }
        if (const std::size_t colon = word.find(':'); colon != word.npos) {
            length = readNumber(word.substr(colon + 1));
            word = word.substr(0, colon);
        }
        if (length <= 0.0) {
            throw NotationError("a note must have a length");
        }
        // The length is already cut off here, so the marks belong before the colon, as in
        // "~C5!:2".
        const bool slides = takePrefix(word, '~');
        const double velocity = takeSuffix(word, '!')   ? kAccented
                                : takeSuffix(word, '?') ? kSoft
                                                        : kPlain;
        add({.what = std::string(word), .length = length, .velocity = velocity, .slides = slides});
    }
}

void Phrase::append(const Phrase& other) {
    for (Stroke stroke : other.mStrokes) {
        stroke.start += mLength;
        mStrokes.push_back(stroke);
    }
    // Must wait until the loop is done, since every copied stroke is shifted by the old length.
    mLength += other.mLength;
}

std::vector<Phrase::Stroke> Phrase::repeatedFor(double length) const {
    std::vector<Stroke> strokes;
    // Without the test of `mLength`, an empty phrase would never advance and the loop would not
    // end.
    for (double offset = 0.0; mLength > 0.0 && offset < length; offset += mLength) {
        for (Stroke stroke : mStrokes) {
            stroke.start += offset;
            // Cuts off what passes the end. In 16 steps, a phrase of 6 plays at 0, 6 and 12; its
            // stroke at 3 of length 2 then starts at 15 and keeps 1 step, and one at 4 is dropped.
            stroke.length = std::min(stroke.length, length - stroke.start);
            if (stroke.length > 0.0) {
                strokes.push_back(stroke);
            }
        }
    }
    return strokes;
}

void Phrase::add(Stroke stroke) {
    stroke.start = mLength;
    mLength += stroke.length;
    if (stroke.what != ".") {
        mStrokes.push_back(std::move(stroke));
    }
}

void Phrase::checkBarLine() const {
    // Bars are counted from the start of the phrase, over all its lines. At 18 steps the message
    // says 2 steps into bar 2.
    if (const double over = std::fmod(mLength, kStepsPerBar); over != 0.0) {
        throw NotationError(fmt::format("a bar line stands {} steps into bar {}", over,
                                        std::ceil(mLength / kStepsPerBar)));
    }
}

}  // namespace lumenfold::content
