#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/Color.h"
#include "game/play/GameInput.h"

namespace lumenfold {

class ParticleEffect;
class ZelEffects;

/// The particle trails that follow the two sticks' inputs. They lie behind the play field, and in
/// front of it in the point mode, where they are the player's only cursors.
class InputVisuals {
public:
    explicit InputVisuals(ZelEffects& effects) : mEffects(effects) {}

    void Init();
    /// Puts the trails back to their resting depth.
    void Reset() { mPropZ = kRestingZ; }
    void UpdateSize() {}

    /// Replaces both trails. Without a colour they keep that of their description.
    void SetFingerEffects(std::string_view path, bool useAccumLayer = false,
                          std::optional<Color> color = std::nullopt);
    /// The trails vanish at once.
    void ClearFingerEffects();
    void SetAltGameMode(bool on) { mUseAltGameScale = on; }

    /// Moves the trails to their inputs, touched or not.
    void Update(GameInputs inputs);
    void UpdateIntro(GameInputs inputs) { Update(inputs); }
    /// Also drops both trails as soon as one of them has died out.
    void UpdateGameComplete(GameInputs inputs);

    /// One for each stick; null where there is none.
    std::span<const std::shared_ptr<ParticleEffect>> FingerEffects() const {
        return mFingerEffects;
    }

private:
    static constexpr double kRestingZ = -10.0;
    static constexpr double kCursorZ = 10.0;

    ZelEffects& mEffects;
    std::array<std::shared_ptr<ParticleEffect>, 2> mFingerEffects;
    double mPropZ = kRestingZ;
    bool mUseAltGameScale = false;
};

}  // namespace lumenfold
