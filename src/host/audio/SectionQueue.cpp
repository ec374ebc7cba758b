/*
 * Puts a simple face on the mixer's list of sections and on the one shape that applies to them
 * all. Sections are opened as decoder streams and handed to the mixer, which holds the queue's
 * state. Parameters and pan are kept here and sent together as a shape after a change.
 */
#include "host/audio/SectionQueue.h"

#include <algorithm>
#include <utility>

#include "host/audio/decode/Decoder.h"
#include "host/audio/mix/Mixer.h"

namespace lumenfold::host {

void SectionQueue::add(std::string path, double expectedSeconds) {
    // A negative length counts as 0.
    const std::int64_t frames = toFrames(std::max(0.0, expectedSeconds));
    mMixer.sections().append(
        mDecoder.openStream({.path = std::move(path), .sectionFrames = frames}));
}

void SectionQueue::flush() {
    mMixer.sections().clear();
}

void SectionQueue::trim() {
    mMixer.sections().trim();
}

void SectionQueue::setPaused(bool isPaused) {
    mMixer.sections().setPaused(isPaused);
}

bool SectionQueue::isPaused() const {
    return mMixer.sections().isPaused();
}

int SectionQueue::count() const {
    return mMixer.sections().count();
}

double SectionQueue::timeRemaining() const {
    const Stream* section = mMixer.sections().current();
    return section != nullptr ? toSeconds(section->framesLeft()) : 0.0;
}

std::string_view SectionQueue::currentPath() const {
    const Stream* section = mMixer.sections().current();
    return section != nullptr ? section->path() : std::string_view();
}

void SectionQueue::initFilters() {
    if (mEvent != nullptr) {
        // Fresh controls drop all parameters set before.
        mControls.emplace(*mEvent);
    }
    // Also sends the new shape.
    setPan(0.0);
}

void SectionQueue::setParameter(std::string_view name, double value) {
    if (mControls) {
        mControls->setParameter(name, value);
        sendShape();
    }
}

void SectionQueue::setPan(double pan) {
    // One of the two terms is 0: -0.4 gives 0 - 0.4, and 3 gives 1 - 0.
    mPan = toShare(pan) - toShare(-pan);
    sendShape();
}

void SectionQueue::sendShape() {
    Shape shape = mControls ? mControls->shape() : Shape{};
    shape.pan = static_cast<float>(mPan);
    mMixer.setSectionShape(shape);
}

}  // namespace lumenfold::host
