#pragma once

// The modes in which the scene is drawn.

namespace lumenfold {

enum class VisualQualityLevel {
    VisualQualityLevelLow = 1,
    VisualQualityLevelHigh = 2,
    VisualQualityLevelUltra = 3,
};
using enum VisualQualityLevel;

enum class ColorModeId { ColorModeIntro = 0, ColorModeInGame = 1 };
using enum ColorModeId;

enum class CameraTiltMode {
    GameCameraTiltModeNone,
    GameCameraTiltModeTiltHoriz,
    GameCameraTiltModeTiltVert,
    GameCameraTiltModeTiltBoth,
    GameCameraTiltModeTiltBothNoAudio,
};
using enum CameraTiltMode;

/// Which budget of live effects an effect counts against.
enum class ParticlePriority { ParticlePriorityHigh, ParticlePriorityLow };
using enum ParticlePriority;

}  // namespace lumenfold
