#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builder/Notation.h"

namespace lumenfold::content {

/// The MIDI number of a note name such as "C4", "F#2" or "Bb5". Throws `NotationError`.
int readPitch(std::string_view name);

/// A run of strokes and rests. The operations that add to it throw `NotationError`.
class Phrase {
public:
    struct Stroke {
        /// What is struck: note names joined by "+", a symbol, or the name of a chord.
        std::string what;
        double start = 0.0;
        double length = 0.0;
        double velocity = 1.0;
        bool slides = false;
    };

    /// Adds one step for each character, as on a drum machine.
    void addSteps(std::span<const std::string> words);
    /// Adds one stroke or rest for each word, such as "A4:3", "~C5!" or ".:2".
    void addNotes(std::span<const std::string> words);
    void append(const Phrase& other);

    /// The strokes of the phrase played over and over for `length` steps.
    std::vector<Stroke> repeatedFor(double length) const;

private:
    void addStep(char symbol);
    void add(Stroke stroke);
    void checkBarLine() const;

    std::vector<Stroke> mStrokes;
    double mLength = 0.0;
};

}  // namespace lumenfold::content
