#pragma once

namespace lumenfold {

namespace host {
class Keyboard;
}
class LevelStateMachine;
class Log;
class Score;
struct Constants;
struct Looks;
struct Scene;

/// Single keys that show buffers, filter views and looks, and push the game on. They work only
/// while `UsePostEffectDebugInput` is set.
class DebugKeys {
public:
    struct Dependencies {
        const Log& log;
        const host::Keyboard& keyboard;
        Constants& constants;
        Scene& scene;
        Score& score;
        Looks& looks;
    };

    explicit DebugKeys(const Dependencies& uses) : mUses(uses) {}

    /// Acts on every character that a key typed in this pass. Where two show something, the one
    /// that is tested later wins.
    void PostDebugInput(LevelStateMachine& levels);

private:
    void ReadBufferKeys();
    void ReadViewKeys() const;
    void ReadLookKeys() const;
    void ReadGameKeys(LevelStateMachine& levels) const;
    bool Typed(char character) const;

    Dependencies mUses;
    // The buffers of the small pools that were shown last, counted from 1.
    int mHalfBuffer = 1;
    int mQuarterBuffer = 1;
    int mEighthBuffer = 1;
};

}  // namespace lumenfold
