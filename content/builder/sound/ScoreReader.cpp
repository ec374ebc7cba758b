/*
 * Turns the text of a score into sections and timed notes. Lines take effect at once and in order,
 * so parts, chords and phrases must be defined before a line uses them, and a section must begin
 * before anything plays in it. A line that plays a part chains its phrases, repeats them over a
 * stretch of the section, has `Harmony` find the pitches and then moves each note to the score's
 * own time. The common text goes through the same reader first, which makes its definitions
 * available to the score proper.
 */
#include "builder/sound/ScoreReader.h"

#include <cmath>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "builder/sound/Harmony.h"
#include "builder/sound/Phrase.h"

namespace lumenfold::content {
namespace {

/// The silence after a section that stands alone, in which its reverb dies away.
constexpr double kStepsOfSilence = 2.0 * kStepsPerBar;

/// How an instrument plays: as its `part` line says, and then as one line of a section does.
struct Playing {
    Channel channel;
    // Fractions work too: 0.5 raises a note by 6 semitones.
    double octave = 0.0;
    /// The share of its written length for which a note is held.
    double gate = 1.0;
    /// The stretch of the section, in bars from its start.
    std::optional<Ramp> bars;
};

/// "0.2>0.8", or one number for a value that stays.
Ramp readRamp(std::string_view text) {
    const std::size_t arrow = text.find('>');
    const double from = readNumber(text.substr(0, arrow));
    return {from, arrow == text.npos ? from : readNumber(text.substr(arrow + 1))};
}

// Settings and phrase names may be mixed on a line: `play` applies the words with "=" and `chain`
// skips them.
bool isSetting(const std::string& word) {
    return word.find('=') != word.npos;
}

void applySetting(const std::string& word, Playing& playing) {
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const Ramp value = readRamp(std::string_view(word).substr(equals + 1));
    Channel& channel = playing.channel;
    if (name == "gain") {
        // Gain adds to what is there, while the other settings replace it. A part with "gain=-6"
        // that plays with "gain=-3>0" runs from -9 to -6 decibels.
        channel.gain = {channel.gain.from + value.from, channel.gain.to + value.to};
    } else if (name == "tone") {
        channel.tone = value;
    } else if (name == "bars") {
        playing.bars = value;
    } else {
        // The table points into `playing`, so the assignment below changes the caller's object.
        const std::map<std::string, double*> numbers{
            {"pan", &channel.pan},   {"reverb", &channel.reverb}, {"delay", &channel.delay},
            {"duck", &channel.duck}, {"octave", &playing.octave}, {"gate", &playing.gate}};
        *lookUp(numbers, name, "setting") = value.from;
    }
}

// Holds all that the lines so far have set up, so a second call of `read` carries on where the
// first stopped.
class ScoreReader {
public:
    Result<> read(std::string_view text) {
        return readLines(text, [this](Words words) { readLine(words); });
    }

    const Score& score() const { return mScore; }

private:
    void readLine(Words words) {
        const std::string& keyword = words[0];
        if (words.size() < 2) {
            throw NotationError(fmt::format("\"{}\" needs something after it", keyword));
        }
        const std::string& name = words[1];
        if (keyword == "output") {
            mOutput = name;
        } else if (keyword == "swing") {
            mSwing = readNumber(name);
        } else if (keyword == "part") {
            definePart(name, words.subspan(2));
        } else if (keyword == "chord") {
            mHarmony.define(name, words.subspan(2));
        } else if (keyword == "steps") {
            // A further line with the same name continues the phrase. Notes that were already
            // placed are copies and do not change.
            mPhrases[name].addSteps(words.subspan(2));
        } else if (keyword == "notes") {
            mPhrases[name].addNotes(words.subspan(2));
        } else if (keyword == "section") {
            beginSection(name, words.subspan(2));
        } else if (keyword == "changes") {
            // The chords repeat until the section is full: a chain of 4 bars runs twice in a
            // section of 8. This line must stand above the parts that need it, because pitches are
            // settled as soon as a part plays.
            mHarmony.follow(chain(words.subspan(1)).repeatedFor(section().length));
        } else {
            // Any other keyword is taken as the name of a part, so a part named like one of the
            // keywords above could not be played.
            play(keyword, words.subspan(1));
        }
    }

    void definePart(const std::string& name, Words settings) {
        // A second line for the same part changes only the settings it names.
        Playing& playing = mParts[name];
        for (const std::string& setting : settings) {
            applySetting(setting, playing);
        }
    }

    void beginSection(const std::string& name, Words words) {
        const std::map<std::string, Role> roles{
            {"opening", Role::opening}, {"loop", Role::loop},   {"build", Role::build},
            {"chorus", Role::chorus},   {"cycle", Role::cycle}, {"single", Role::single}};
        if (words.size() < 2) {
            throw NotationError("a section needs a role and a length");
        }
        const std::size_t star = mOutput.find('*');
        if (star == mOutput.npos) {
            throw NotationError("a section needs an output with a \"*\" for its name");
        }
        Section next{.name = name,
                     .path = std::string(mOutput).replace(star, 1, name),
                     .role = lookUp(roles, words[0], "role"),
                     .length = readNumber(words[1]) * kStepsPerBar};
        // The count must match exactly, so a loudness given to a section of a track is refused and
        // not silently ignored. The shortest section is a quarter of a step.
        if (next.length < 0.25 || words.size() != (next.standsAlone() ? 3U : 2U)) {
            throw NotationError("a section has a length and, if it stands alone, a loudness");
        }
        next.loudness = next.standsAlone() ? readNumber(words[2]) : 0.0;
        if (!mScore.sections.empty()) {
            // `section()` is still the previous one here. Sections of a track follow without a
            // gap, so that tails ring on into the next. After one that stands alone, the start is
            // rounded up to a whole step and silence is added: an end at 4.8 leads to 5 + 32 = 37.
            next.start = section().standsAlone() ? std::ceil(section().end()) + kStepsOfSilence
                                                 : section().end();
        }
        // A cycle is played twice. The second time is kept, which begins in its own tails.
        next.start += next.role == Role::cycle ? next.length : 0.0;
        mScore.sections.push_back(next);
        // Chords do not carry over, as the old changes were cut to the length of the old section.
        mHarmony.follow({});
    }

    // The section being read, which is the last one begun. Throwing here is what refuses a line
    // that plays or changes chords too early.
    const Section& section() const {
        if (mScore.sections.empty()) {
            throw NotationError("no section has begun");
        }
        return mScore.sections.back();
    }

    /// The phrases named among `words`, one after another; "name*3" is three times the same.
    Phrase chain(Words words) const {
        Phrase whole;
        for (const std::string& word : words) {
            if (isSetting(word)) {
                continue;
            }
            const std::size_t star = word.find('*');
            const double times = star == word.npos ? 1.0 : readNumber(word.substr(star + 1));
            for (int time = 0; time < times; ++time) {
                whole.append(lookUp(mPhrases, word.substr(0, star), "phrase"));
            }
        }
        return whole;
    }

    void play(const std::string& part, Words words) {
        // A copy, so that the settings on this line end with it.
        Playing playing = lookUp(mParts, part, "part");
        for (const std::string& word : words) {
            if (isSetting(word)) {
                applySetting(word, playing);
            }
        }
        // "bars=4>8" covers steps 64 to 128. A single number makes an empty stretch, which is
        // refused below.
        const Ramp bars = playing.bars.value_or(Ramp{0.0, section().length / kStepsPerBar});
        const Ramp stretch{bars.from * kStepsPerBar, bars.to * kStepsPerBar};
        if (stretch.from < 0.0 || stretch.to <= stretch.from || stretch.to > section().length) {
            throw NotationError("the bars do not lie within the section");
        }

        // The last pitch on this line, before the octave shift. The first note has nothing to
        // slide from and begins at its own pitch.
        std::optional<int> previous;
        for (Phrase::Stroke written : chain(words).repeatedFor(stretch.to - stretch.from)) {
            // Must come before the voicing, since the chord changes are timed from the start of
            // the section and not of the stretch.
            written.start += stretch.from;
            for (const auto& [stroke, pitches] : mHarmony.voice(written)) {
                for (const int pitch : pitches) {
                    const int from = stroke.slides ? previous.value_or(pitch) : pitch;
                    const double shift = 12.0 * playing.octave;
                    add({.instrument = part,
                         .start = stroke.start,
                         .length = stroke.length * playing.gate,
                         .velocity = stroke.velocity,
                         .pitch = {from + shift, pitch + shift},
                         .channel = playing.channel},
                        stretch);
                    previous = pitch;
                }
            }
        }
    }

    /// Moves a note from its section's time to the score's, and gives it its own piece of the
    /// ramps that run through `stretch`.
    void add(Note note, Ramp stretch) {
        // Taken before swing and the section's start are applied, because the ramps run in written
        // time. For a gain of -12>0 over steps 0 to 64, a note from 16 to 32 gets -9>-6.
        const double end = note.start + note.length;
        for (Ramp* ramp : {&note.channel.gain, &note.channel.tone}) {
            const double length = stretch.to - stretch.from;
            *ramp = {ramp->at((note.start - stretch.from) / length),
                     ramp->at((end - stretch.from) / length)};
        }
        // Both ends are swung, and the length is worked out first because the next line overwrites
        // the start that it needs.
        note.length = swung(end) - swung(note.start);
        note.start = section().start + swung(note.start);
        mScore.notes.push_back(note);
        // The copy one length earlier makes up the first playing. In a cycle of 64 steps that
        // starts at 64, a note at step 8 sounds at 72 and at 8. The notes of a score are therefore
        // not sorted by time.
        if (section().role == Role::cycle) {
            note.start -= section().length;
            mScore.notes.push_back(note);
        }
    }

    /// Swing delays every second step and leaves the eighth notes where they are.
    double swung(double step) const {
        // The delay grows evenly to `mSwing` at odd steps and shrinks back to zero at even ones.
        // With 0.3, step 1 moves to 1.3, step 1.5 to 1.65, and step 2 stays. Notes keep their
        // order as long as the swing lies between -1 and 1.
        return step + mSwing * (1.0 - std::abs(std::fmod(step, 2.0) - 1.0));
    }

    Score mScore;
    Harmony mHarmony;
    std::map<std::string, Playing> mParts;
    std::map<std::string, Phrase> mPhrases;
    // Applies to each section begun after it, until another output line.
    std::string mOutput;
    // In steps. It affects only notes played after it is set.
    double mSwing = 0.0;
};

}  // namespace

Result<Score> readScore(std::string_view text, std::string_view common) {
    ScoreReader reader;
    if (const auto read = reader.read(common); !read) {
        // Says which text failed, as the reason alone could be mistaken for one about the score
        // itself.
        return Failure{"the common score, " + read.reason()};
    }
    if (const auto read = reader.read(text); !read) {
        return read.failure();
    }
    const Score& score = reader.score();
    // Later stages take the last section without asking whether there is one.
    if (score.sections.empty()) {
        return Failure{"a score needs a section"};
    }
    return score;
}

}  // namespace lumenfold::content
