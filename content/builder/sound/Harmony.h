#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "builder/sound/Phrase.h"

namespace lumenfold::content {

/// The chords of a score and their order in the section being read. It turns what a phrase strikes
/// into pitches. Every operation throws `NotationError`.
class Harmony {
public:
    /// A stroke whose pitches are known.
    struct Voiced {
        Phrase::Stroke stroke;
        std::vector<int> pitches;
    };

    /// The first note is the chord's bass, the others are its voicing from low to high.
    void define(const std::string& name, std::span<const std::string> notes);
    /// Each stroke names a chord; no strokes leave the section without chords.
    void follow(std::vector<Phrase::Stroke> changes);

    /// A stroke that takes its pitches from the chord is struck again where the chord changes.
    std::vector<Voiced> voice(const Phrase::Stroke& stroke) const;

private:
    struct Chord {
        int bass = 0;
        std::vector<int> voicing;
    };

    static std::vector<int> pitchesOf(char symbol, const Chord& chord);

    std::map<std::string, Chord> mChords;
    std::vector<Phrase::Stroke> mChanges;
};

}  // namespace lumenfold::content
