/*
 * Joins the music clock, the section buffer and the sequencer to the host's event system, and
 * forwards the game's sounds and music settings to it. `Init` comes first; after that each
 * `Update` moves the clock by what the buffer has left to play, and then lets the sequencer refill
 * the buffer. The event system may be null, so each use of it is guarded, while the clock runs in
 * either case.
 */
#include "game/music/AudioManager.h"

#include <array>
#include <utility>

#include "base/Math.h"
#include "game/Constants.h"
#include "host/audio/EventSystem.h"

namespace lumenfold {
namespace {

constexpr const char* kProjectFile = "Zelkan/Zelkan.fev";
constexpr std::array kGroups{"Zelkan/SFX", "Zelkan/UI", "Zelkan/Music"};
constexpr std::string_view kQueueEvent = "Zelkan/Music/MultiDSPMobile";
constexpr std::string_view GameOverTrack = "Zelkan/Music/GameOverLoop";

}  // namespace

// Members are initialised in the order of their declaration. The buffer needs the event system and
// the clock, and the sequencer needs the buffer, so the header must keep them in this order.
AudioManager::AudioManager(Dependencies uses)
    : mConstants(uses.constants),
      mEventSystem(uses.eventSystem),
      mAudioFolder(std::move(uses.audioFolder)),
      mShowDebugValue(std::move(uses.showDebugValue)),
      mClock(mConstants),
      mBuffer(mConstants, uses.log, mClock, HasEventSystem() ? &mEventSystem->queue() : nullptr),
      mSequencer(mConstants, uses.random, mClock, mBuffer) {}

void AudioManager::Init() {
    mClock.Init();
    mSequencer.Init();
    mAmbientCue.reset();
    if (!HasEventSystem()) {
        return;
    }

    mEventSystem->init();
    // The sections need no project, so without one the music still plays and the game goes on.
    if (mEventSystem->loadProject(mAudioFolder + kProjectFile)) {
        for (const char* group : kGroups) {
            mEventSystem->loadGroup(group);
        }
        mEventSystem->bindQueue(kQueueEvent);
    }
    mEventSystem->setCategoryVolume("master", 1.0);
    mEventSystem->queue().initFilters();
}

void AudioManager::Update() {
    // The clock goes first, so that the sequencer works with the time of this pass. Both of these
    // steps run even with the audio off.
    mClock.UpdateMusicTrack(mBuffer.TimeRemaining());
    mSequencer.UpdateIntensityDelay();
    if (mConstants.UseAudio && HasEventSystem()) {
        ShowMemoryUse();
        UpdateFFT();
        mSequencer.TopUp();
    }
}

void AudioManager::ShowMemoryUse() const {
    if (mConstants.ShowDebugInfo && mShowDebugValue) {
        const double megabytes = static_cast<double>(mEventSystem->memoryUse()) / (1024.0 * 1024.0);
        mShowDebugValue("SND", Math::round(megabytes, 3));
    }
}

void AudioManager::UpdateFFT() {
    std::array<double, Constants::AudioSpectrumNumValues> bands{};
    // A failed read leaves the last spectrum in place.
    if (mEventSystem->getSpectrum(bands)) {
        mConstants.tAudioSpectrum.assign(bands.begin(), bands.end());
        // A span of one value asks for the whole spectrum as a single band, written straight into
        // the constant.
        mEventSystem->getSpectrum({&mConstants.AudioSpectrumAverage, 1});
    }
}

SoundHandle AudioManager::PlaySound(std::string_view path) {
    if (!mConstants.UseSFX || !HasEventSystem()) {
        return std::nullopt;
    }
    return mEventSystem->play(path);
}

void AudioManager::StopSound(const SoundHandle& sound, bool hardStop) {
    if (sound && HasEventSystem()) {
        sound->stop(hardStop);
    }
}

void AudioManager::SetMusicParameter(std::string_view name, double value) {
    if (HasEventSystem()) {
        mEventSystem->queue().setParameter(name, value);
    }
}

void AudioManager::SetMusicPan(double pan) {
    if (HasEventSystem()) {
        mEventSystem->queue().setPan(pan);
    }
}

void AudioManager::SetCategoryVolume(std::string_view category, double volume) {
    if (HasEventSystem()) {
        mEventSystem->setCategoryVolume(category, volume);
    }
}

void AudioManager::StartAmbientTrack() {
    mConstants.MusicState = MusicStateIntro;
}

void AudioManager::StopAmbientTrack() {
    // The member is emptied before the stop, so a second call finds an absent handle and does
    // nothing.
    StopSound(std::exchange(mAmbientCue, std::nullopt), true);
}

void AudioManager::StartLoopTrack() {
    if (mConstants.UseAudio) {
        StopAmbientTrack();
        mSequencer.StartLoopTrack();
    }
}

void AudioManager::StopMusicForPostGame() {
    mBuffer.FlushMusicBuffer();
    mConstants.MusicState = MusicStateEnd;
}

void AudioManager::PlayGameEndAudio() {
    if (mConstants.UseAudio) {
        StopMusicForPostGame();
        // A loop whose handle were lost could never be stopped.
        StopAmbientTrack();
        // `PlaySound` gives no handle while sound effects are off, so the loop depends on `UseSFX`
        // as well as on `UseAudio`.
        mAmbientCue = PlaySound(GameOverTrack);
    }
}

void AudioManager::PauseMusic() {
    // Only passes the flag on, so `mPaused` must be set before the call.
    mBuffer.SetPaused(mConstants.mPaused);
}

}  // namespace lumenfold
