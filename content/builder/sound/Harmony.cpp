/*
 * Turns what a phrase strikes into MIDI note numbers. Chords are kept by name for the life of the
 * object, while each list of changes replaces the one before. A chord must therefore be defined
 * before the changes that name it, and the changes must be set before the strokes that draw on
 * them are voiced.
 */
#include "builder/sound/Harmony.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace lumenfold::content {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
/// Drums tune themselves, so the pitch that they are sent is of no account.
constexpr int kUnpitched = 60;

// Splits at each "+", so "C4+E4" gives 60 and 64.
std::vector<int> readPitches(const std::string& names) {
    std::vector<int> pitches;
    std::istringstream stream(names);
    for (std::string name; std::getline(stream, name, '+');) {
        pitches.push_back(readPitch(name));
    }
    return pitches;
}

}  // namespace

void Harmony::define(const std::string& name, std::span<const std::string> notes) {
    if (notes.size() < 2) {
        throw NotationError("a chord needs a bass and a voicing");
    }
    Chord chord{.bass = readPitch(notes.front())};
    for (const std::string& note : notes.subspan(1)) {
        chord.voicing.push_back(readPitch(note));
    }
    mChords[name] = chord;
}

void Harmony::follow(std::vector<Phrase::Stroke> changes) {
    // Checking every name before storing anything lets `voice` look chords up without a check of
    // its own.
    for (const Phrase::Stroke& change : changes) {
        if (!mChords.contains(change.what)) {
            throw NotationError(fmt::format("there is no chord \"{}\"", change.what));
        }
    }
    mChanges = std::move(changes);
}

std::vector<Harmony::Voiced> Harmony::voice(const Phrase::Stroke& stroke) const {
    if (stroke.what == "x") {
        return {{stroke, {kUnpitched}}};
    }
    // A note name has at least a letter and an octave, so one character can only be a chord
    // symbol.
    if (stroke.what.size() != 1) {
        return {{stroke, readPitches(stroke.what)}};
    }
    std::vector<Voiced> pieces;
    // Each change yields the part of the stroke that it overlaps. A stroke over steps 6 to 10,
    // with changes at 0 and 8 that last 8 steps each, becomes 6 to 8 and 8 to 10.
    for (const Phrase::Stroke& change : mChanges) {
        Phrase::Stroke piece = stroke;
        piece.start = std::max(stroke.start, change.start);
        piece.length =
            std::min(stroke.start + stroke.length, change.start + change.length) - piece.start;
        if (piece.length > 0.0) {
            pieces.push_back({piece, pitchesOf(stroke.what.front(), mChords.at(change.what))});
        }
    }
    if (pieces.empty()) {
        throw NotationError(fmt::format("\"{}\" has no chord to take notes from", stroke.what));
    }
    return pieces;
}

std::vector<int> Harmony::pitchesOf(char symbol, const Chord& chord) {
    switch (symbol) {
        case 'c':
            return chord.voicing;
        case 'b':
            return {chord.bass};
        case 'f':
            return {chord.bass + kFifth};
        case 'B':
            return {chord.bass + kOctave};
        default:
            break;
    }
    if (symbol < '1' || symbol > '9') {
        throw NotationError(fmt::format("\"{}\" is not a stroke", symbol));
    }
    // Counting on past the top of the voicing starts it again an octave higher.
    const auto index = static_cast<std::size_t>(symbol - '1');
    // With a voicing of 60, 64, 67, the symbol "4" has index 3 and gives 60 + 12 = 72, and "9" has
    // index 8 and gives 67 + 24 = 91. `define` refuses an empty voicing, so `size` is never zero.
    const std::size_t size = chord.voicing.size();
    return {chord.voicing[index % size] + kOctave * static_cast<int>(index / size)};
}

}  // namespace lumenfold::content
