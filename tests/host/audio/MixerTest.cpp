#include "host/audio/mix/Mixer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <tuple>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/types.h>

#include "host/audio/EventSystem.h"
#include "host/audio/decode/Decoder.h"
#include "host/audio/decode/DecoderThread.h"
#include "support/TestCore.h"
#include "support/audio/Samples.h"

// A sound device calls the mixer on a thread that must never wait, so the mixer may not allocate,
// take a lock or touch a file. This program replaces the functions that do those things with ones
// that count their calls on a thread that is mixing, and then go on as before.

namespace {

/// What a mixing thread did that it may not do.
struct Trespasses {
    int allocations = 0;
    int locks = 0;
    int fileAccesses = 0;
};

thread_local bool isMixing = false;
thread_local Trespasses trespasses;

/// The function of that name that this program hides. A plain atomic is initialised before any
/// code runs, so looking it up needs no guard, which would take a lock.
template <typename Function>
Function* hidden(std::atomic<Function*>& cache, const char* name) {
    Function* function = cache.load(std::memory_order_relaxed);
    if (function == nullptr) {
        function = reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
        cache.store(function, std::memory_order_relaxed);
    }
    return function;
}

void noteAllocation() {
    if (isMixing) {
        ++trespasses.allocations;
    }
}

void noteLock() {
    if (isMixing) {
        ++trespasses.locks;
    }
}

void noteFileAccess() {
    if (isMixing) {
        ++trespasses.fileAccesses;
    }
}

}  // namespace

// The array and non-throwing forms go through these.
void* operator new(std::size_t size) {
    noteAllocation();
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

extern "C" {

// Each replacement counts its call and then calls the function that it hides. The locks are
// declared not to throw.
// NOLINTBEGIN(bugprone-macro-parentheses): the parameters and arguments come in parentheses.
#define LUMENFOLD_WATCHED(result, name, note, parameters, arguments, ...) \
    result name parameters __VA_ARGS__ {                                  \
        note();                                                           \
        static std::atomic<result(*) parameters> cache;                   \
        return hidden(cache, #name) arguments;                            \
    }

LUMENFOLD_WATCHED(int, pthread_mutex_lock, noteLock, (pthread_mutex_t * mutex), (mutex), noexcept)
LUMENFOLD_WATCHED(int, pthread_mutex_trylock, noteLock, (pthread_mutex_t * mutex), (mutex),
                  noexcept)
LUMENFOLD_WATCHED(int, pthread_rwlock_rdlock, noteLock, (pthread_rwlock_t * lock), (lock), noexcept)
LUMENFOLD_WATCHED(int, pthread_rwlock_wrlock, noteLock, (pthread_rwlock_t * lock), (lock), noexcept)
LUMENFOLD_WATCHED(int, pthread_spin_lock, noteLock, (pthread_spinlock_t * lock), (lock), noexcept)
LUMENFOLD_WATCHED(FILE*, fopen, noteFileAccess, (const char* path, const char* mode), (path, mode))
LUMENFOLD_WATCHED(FILE*, fopen64, noteFileAccess, (const char* path, const char* mode),
                  (path, mode))
LUMENFOLD_WATCHED(ssize_t, read, noteFileAccess, (int file, void* bytes, size_t count),
                  (file, bytes, count))
LUMENFOLD_WATCHED(size_t, fread, noteFileAccess,
                  (void* bytes, size_t size, size_t count, FILE* file), (bytes, size, count, file))

#undef LUMENFOLD_WATCHED

// The mode is there only when a file may be made, but reading it anyway does no harm.
#define LUMENFOLD_WATCHED_OPEN(name, parameters, arguments) \
    int name parameters {                                   \
        noteFileAccess();                                   \
        va_list rest;                                       \
        va_start(rest, flags);                              \
        const auto mode = va_arg(rest, mode_t);             \
        va_end(rest);                                       \
        static std::atomic<int(*) parameters> cache;        \
        return hidden(cache, #name) arguments;              \
    }

LUMENFOLD_WATCHED_OPEN(open, (const char* path, int flags, ...), (path, flags, mode))
LUMENFOLD_WATCHED_OPEN(open64, (const char* path, int flags, ...), (path, flags, mode))
LUMENFOLD_WATCHED_OPEN(openat, (int folder, const char* path, int flags, ...),
                       (folder, path, flags, mode))
LUMENFOLD_WATCHED_OPEN(openat64, (int folder, const char* path, int flags, ...),
                       (folder, path, flags, mode))

#undef LUMENFOLD_WATCHED_OPEN
// NOLINTEND(bugprone-macro-parentheses)
}

namespace lumenfold::host {
namespace {

using namespace test;

/// Counts what the thread does that a mixing thread may not, for as long as it lives.
class MixingWatch {
public:
    MixingWatch() {
        trespasses = {};
        isMixing = true;
    }
    MixingWatch(const MixingWatch&) = delete;
    MixingWatch& operator=(const MixingWatch&) = delete;
    ~MixingWatch() { isMixing = false; }

    static Trespasses seen() { return trespasses; }
};

TEST(MixerTest, TheWatchSeesAnAllocationALockAndAFile) {
    TestCore test;
    test.write("file", "bytes");
    const std::string path = test.core.files.resolve("file");
    std::mutex mutex;
    const std::function<void()> allocate = [] { std::make_unique<int>(1).reset(); };
    const std::function<void()> lock = [&mutex] { const std::scoped_lock locked(mutex); };
    const std::function<void()> readFile = [&path] {
        std::ifstream file(path);
        std::string bytes;
        file >> bytes;
    };
    const std::tuple<const char*, std::function<void()>, int Trespasses::*> cases[] = {
        {"an allocation", allocate, &Trespasses::allocations},
        {"a lock", lock, &Trespasses::locks},
        {"a file", readFile, &Trespasses::fileAccesses},
    };
    for (const auto& [what, action, count] : cases) {
        SCOPED_TRACE(what);
        {
            const MixingWatch watch;
            action();
        }
        EXPECT_GE(MixingWatch::seen().*count, 1);
    }
}

/// Everything that the script thread may do to the sound while it is mixed.
void steer(EventSystem& events, Mixer& mixer, Decoder& decoder, int step) {
    SectionQueue& queue = events.queue();
    if (step % 10 == 0) {
        events.play("Test/Group/Hit").setParameter("tune", (step % 30) / 30.0);
        events.play("Test/Group/Streamed");
    }
    if (step % 25 == 0) {
        events.play("Test/Group/Hum").stop(step % 50 == 0);
    }
    if (queue.count() < 2) {
        queue.add(step % 100 == 0 ? "Missing" : "Section", 0.5);
    }
    for (const char* parameter : {"lowpass", "highpass", "flange", "volume"}) {
        queue.setParameter(parameter, (step % 17) / 16.0);
    }
    queue.setPan((step % 9) / 4.0 - 1.0);
    queue.setPaused(step % 60 > 55);
    if (step % 120 == 119) {
        queue.flush();
    } else if (step % 40 == 39) {
        queue.trim();
    }
    events.setCategoryVolume("music", (step % 11) / 10.0);
    double level = 0.0;
    events.getSpectrum({&level, 1});
    mixer.collect();
    decoder.reportFailures();
}

TEST(MixerTest, MixingTakesNoLockAllocatesNothingAndReadsNoFile) {
    TestCore rig;
    rig.write("Section", oggVorbis(noise(0.5)));
    rig.write("Hit.ogg", oggVorbis(tone(1000.0, 0.2)));
    rig.write("Hum.ogg", oggVorbis(tone(100.0, 0.3)));
    rig.write(
        "Test.fev",
        "return { name = 'Test', groups = { Group = {"
        "  Queue = { category = 'music', parameters = {"
        "    lowpass = { lowpass = { 20000, 400 } }, highpass = { highpass = { 20, 800 } },"
        "    flange = { flange = { 0, 1 } }, volume = { tremolo = { 0, 1 } } } },"
        "  Hit = { file = 'Hit.ogg', voices = 4,"
        "          parameters = { tune = { pitch = { -12, 12 }, lowpass = { 20000, 900 } } } },"
        "  Hum = { file = 'Hum.ogg', loop = true, release = 0.2 },"
        "  Streamed = { file = 'Hum.ogg', stream = true, voices = 2 } } } }");

    Decoder decoder(rig.core.files, rig.core.log);
    const auto mixer = std::make_unique<Mixer>();
    EventSystem events(rig.core.files, rig.core.log, *mixer, decoder);
    events.init();
    ASSERT_TRUE(events.loadProject("Test.fev") && events.loadGroup("Test/Group") &&
                events.bindQueue("Test/Group/Queue"));
    events.queue().initFilters();
    const DecoderThread decoding(decoder);

    std::array<Frame, kMaxBlockFrames> block;
    Trespasses seen;
    double loudest = 0.0;
    for (int step = 0; step < 600; ++step) {
        steer(events, *mixer, decoder, step);
        // Blocks of every size, as a device may ask for.
        const std::span<Frame> frames = std::span(block).first(1 + (step * 97) % block.size());
        {
            const MixingWatch watch;
            mixer->mix(frames);
        }
        seen.allocations += MixingWatch::seen().allocations;
        seen.locks += MixingWatch::seen().locks;
        seen.fileAccesses += MixingWatch::seen().fileAccesses;
        loudest = std::max(loudest, peak(frames));
        // Now and then the decoder is let catch up, so that the streams are heard.
        if (step % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    EXPECT_GT(loudest, 0.2) << "the sound was heard";
    EXPECT_EQ(seen.allocations, 0);
    EXPECT_EQ(seen.locks, 0);
    EXPECT_EQ(seen.fileAccesses, 0);
}

}  // namespace
}  // namespace lumenfold::host
