#pragma once

#include <memory>

namespace lumenfold::host {

class Decoder;
class EventSystem;
class Mixer;
class SoundPlayer;
struct Core;

/// All the sound of one program. A program makes a `DesktopSound` or a `VirtualSound`, hands
/// `events` or `player` to its modules, and calls `update` in every frame.
class SoundSystem {
public:
    virtual ~SoundSystem();

    EventSystem& events();
    SoundPlayer& player();

    /// Call it when the frame loop has waited and before the frame's tasks run.
    virtual void update() = 0;

protected:
    explicit SoundSystem(Core& core);

    Mixer& mixer();
    Decoder& decoder();
    /// Frees what has finished playing and logs what could not be read.
    void collect();

private:
    struct Stages;
    std::unique_ptr<Stages> mStages;
};

}  // namespace lumenfold::host
