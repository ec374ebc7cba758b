/*
 * Drives coroutine tasks frame by frame and checks when they run, wait, stop and fail, then does
 * the same for the frame timing and the worker. The tasks write their names to `events`, whose
 * order is what most scheduler tests compare. A task runs when the host runs a frame, not when it
 * is started, and clearing its handle stops it.
 */
#include "host/core/Scheduler.h"

#include <gmock/gmock.h>

#include "support/TestCore.h"

namespace lumenfold::host {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test {
    Task count(std::string name) {
        // A `shared_ptr` calls its deleter even for a null pointer, so "~" and the name are noted
        // when the coroutine is unwound, wherever it waits.
        const std::shared_ptr<void> farewell(nullptr, [&](void*) { events.push_back("~" + name); });
        while (true) {
            events.push_back(name);
            co_await scheduler.nextFrame();
        }
    }

    Task countAfter(double seconds) {
        co_await scheduler.sleep(seconds);
        co_await count("late");
    }

    Task startAnother() {
        handle = scheduler.start(count("child"));
        events.emplace_back("parent");
        co_return;
    }

    Task stopItself() {
        // The handle is already set, because the task first runs in a later `runFrames`. Stopping
        // does not interrupt the code that is running.
        handle.stop();
        events.emplace_back("ran on");
        co_await count("once");
    }

    static Task fail() {
        throw std::logic_error("broken");
        // Not reached, but it makes this function a coroutine, so that it throws when the task
        // runs and not when it is called.
        co_return;
    }

    static Task awaitFailure() { co_await fail(); }

    // Declared before `host` and so destroyed after it, as tasks unwound at the end still write
    // here.
    std::vector<std::string> events;
    test::TestCore host;
    Scheduler& scheduler = host.core.scheduler;
    TaskHandle handle;
};

TEST_F(SchedulerTest, ASleepOfWholeStepsEndsWithExactlyThatStep) {
    handle = scheduler.start(countAfter(1.0));
    // The first frame begins the sleep and one second is 30 steps, so it ends in frame 31.
    host.runFrames(30);
    EXPECT_TRUE(events.empty());
    host.runFrames(1);
    EXPECT_THAT(events, ElementsAre("late"));
}

TEST_F(SchedulerTest, StoppingATaskUnwindsTheTasksThatItWaitsFor) {
    handle = scheduler.start(countAfter(0.0));
    host.runFrames(2);
    handle = {};
    host.runFrames(2);
    EXPECT_THAT(events, ElementsAre("late", "~late"));
    EXPECT_EQ(scheduler.taskCount(), 0);
}

TEST_F(SchedulerTest, ATaskStartedByAnotherRunsAfterItInTheSameFrame) {
    scheduler.start(startAnother()).detach();
    host.runFrames(1);
    EXPECT_THAT(events, ElementsAre("parent", "child"));
}

TEST_F(SchedulerTest, ATaskThatStopsItselfEndsAtItsNextWait) {
    handle = scheduler.start(stopItself());
    host.runFrames(3);
    EXPECT_THAT(events, ElementsAre("ran on", "once", "~once"));
}

TEST_F(SchedulerTest, WhatATaskThrowsComesOutOfTheFrame) {
    handle = scheduler.start(awaitFailure());
    EXPECT_THROW(host.runFrames(1), std::logic_error);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(SchedulerTest, ARepeatingTimerDoesNotDrift) {
    int calls = 0;
    // A quarter of a second is 7.5 steps. Rounding each wait up to 8 would give 37 calls in 300
    // frames instead of 40.
    handle = scheduler.startTimer(0.25, true, [&] { ++calls; });
    host.runFor(10.0);
    EXPECT_EQ(calls, 40);
}

TEST(FrameLoop, MakesUpForALateFrameButNotForAStall) {
    VirtualClock clock;
    FrameLoop loop(clock);
    loop.setStep(0.1);
    loop.waitForFrame();

    clock.waitUntil(0.15);
    // The frame due at 0.1 comes at 0.15. The next keeps to its time of 0.2 and so lasts 0.05.
    EXPECT_NEAR(loop.waitForFrame(), 0.15, 1e-12);
    EXPECT_NEAR(loop.waitForFrame(), 0.05, 1e-12);

    clock.waitUntil(5.0);
    EXPECT_EQ(loop.waitForFrame(), FrameLoop::kMaxFrameTime);
    EXPECT_NEAR(loop.waitForFrame(), 0.1, 1e-12);
}

TEST(Worker, DeliversInOrderAndFinishesItsJobsBeforeItGoes) {
    std::vector<int> delivered;
    bool lastJobRan = false;
    {
        Worker worker;
        for (int i = 0; i < 3; ++i) {
            worker.post([i, &delivered] { return [i, &delivered] { delivered.push_back(i); }; });
        }
        EXPECT_TRUE(delivered.empty());
        worker.finish();
        // No `finish` follows, so the destructor has to see to this job. Its null result means
        // that there is nothing to deliver.
        worker.post([&lastJobRan] {
            lastJobRan = true;
            return nullptr;
        });
    }
    EXPECT_THAT(delivered, ElementsAre(0, 1, 2));
    EXPECT_TRUE(lastJobRan);
}

}  // namespace
}  // namespace lumenfold::host
