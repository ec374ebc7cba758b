/*
 * Runs small jobs through Builder in throwaway checkouts and judges them by the files in the
 * distribution, the progress lines of the last build and the number of times an action ran. Most
 * sources are single words, so a copied output shows at once which version it came from. Builds
 * within a test follow one another on purpose: what the earlier one left on disk decides what the
 * later one may skip, restore or remove.
 */
#include "builder/Builder.h"

#include <atomic>
#include <semaphore>
#include <thread>

#include <gmock/gmock.h>

#include "builder/Rules.h"
#include "content/builder/Checkout.h"

namespace lumenfold::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BuilderTest : public testing::Test {
protected:
    /// Makes "out/<name>" from the source `name`, leaves a scratch file, and counts its runs.
    Job countedJob(const Checkout& checkout, const Path& name) {
        Job job = copyJob(checkout.source(name), "out" / name);
        // The capture copies the original action before the member is replaced, so the wrapper
        // doesn't call itself. It also holds `this`, so the job must not outlive the test.
        job.action = [this, copy = job.action](const Path& folder) {
            ++mRuns;
            // The scratch file isn't a declared output, and the listings of the distribution show
            // that it stays behind.
            EXPECT_TRUE(writeFile(folder / "scratch", ""));
            return copy(folder);
        };
        return job;
    }

    Checkout mCheckout;
    // Atomic because actions run on the builder's threads, and on those of several builders at
    // once.
    std::atomic<int> mRuns = 0;
};

TEST_F(BuilderTest, RedoesOnlyWhatChangedInContentOrRecipe) {
    mCheckout.write("a", "one");
    mCheckout.write("b", "two");
    Jobs jobs{countedJob(mCheckout, "a"), countedJob(mCheckout, "b")};
    ASSERT_TRUE(mCheckout.build(jobs));
    EXPECT_THAT(listFiles(mCheckout.settings.distribution),
                ElementsAre(mCheckout.built("out/a"), mCheckout.built("out/b")));

    // Writing the same text renews the file's time but not its content, which must not count as a
    // change.
    mCheckout.write("a", "one");
    ASSERT_TRUE(mCheckout.build(jobs));
    EXPECT_THAT(mCheckout.progress, IsEmpty());

    mCheckout.write("a", "new");
    ASSERT_TRUE(mCheckout.build(jobs));
    EXPECT_THAT(mCheckout.progress, ElementsAre("[1/1] out/a"));
    EXPECT_EQ(*readFile(mCheckout.built("out/a")), "new");

    // The source of b is untouched, so only the recipe can cause this run.
    jobs[1].recipe = "copy 2";
    ASSERT_TRUE(mCheckout.build(jobs));
    EXPECT_THAT(mCheckout.progress, ElementsAre("[1/1] out/b"));
    // Two runs in the first build, then one for the new a and one for the new recipe of b.
    EXPECT_EQ(mRuns, 4);
}

TEST_F(BuilderTest, RestoresALostOutputFromTheCache) {
    mCheckout.write("a", "one");
    const Jobs jobs{countedJob(mCheckout, "a")};
    ASSERT_TRUE(mCheckout.build(jobs));
    remove(mCheckout.built("out/a"));

    ASSERT_TRUE(mCheckout.build(jobs));
    EXPECT_EQ(*readFile(mCheckout.built("out/a")), "one");
    // The count stays at 1, so the file came back without its action.
    EXPECT_EQ(mRuns, 1);
}

TEST_F(BuilderTest, RemovesStaleOutputsAndTheirFoldersButNothingOfAnother) {
    mCheckout.write("deep/er/a", "one");
    mCheckout.write("b", "two");
    ASSERT_TRUE(mCheckout.build({countedJob(mCheckout, "deep/er/a"), countedJob(mCheckout, "b")}));
    // No job made this file, so it has to survive, and its folder with it.
    ASSERT_TRUE(writeFile(mCheckout.built("out/game"), ""));

    // With no jobs left, both earlier outputs are stale.
    ASSERT_TRUE(mCheckout.build({}));
    EXPECT_THAT(listFiles(mCheckout.settings.distribution),
                ElementsAre(mCheckout.built("out/game")));
    EXPECT_FALSE(exists(mCheckout.built("out/deep")));
}

TEST_F(BuilderTest, CheckoutsThatShareACacheRunAJobOnce) {
    // Each checkout has its own sources and distribution; only the cache is shared.
    std::array<Checkout, 4> checkouts;
    {
        // The threads are joined at the end of this block, so the counter and the outputs are read
        // only after all four builds are done.
        std::vector<std::jthread> builders;
        for (Checkout& checkout : checkouts) {
            checkout.settings.cache = mCheckout.settings.cache;
            checkout.write("a", "one");
            builders.emplace_back(
                [&] { EXPECT_TRUE(checkout.build({countedJob(checkout, "a")})); });
        }
    }
    // Whichever builder comes first does the work, and the others must wait for its result or find
    // it in the cache.
    EXPECT_EQ(mRuns, 1);
    for (const Checkout& checkout : checkouts) {
        EXPECT_EQ(*readFile(checkout.built("out/a")), "one");
    }
}

TEST_F(BuilderTest, RunsJobsSideBySide) {
    std::binary_semaphore secondStarted(0);
    const auto first = [&](const Path&) -> Result<> {
        // Succeeds only if the second job starts while this one is still running. The time limit
        // turns a builder that runs one job at a time into a failure instead of a hang.
        if (!secondStarted.try_acquire_for(std::chrono::seconds(30))) {
            return Failure{"ran alone"};
        }
        return {};
    };
    const auto second = [&](const Path&) -> Result<> {
        secondStarted.release();
        return {};
    };
    EXPECT_TRUE(mCheckout.build(
        {{.name = "first", .action = first}, {.name = "second", .action = second}}));
}

TEST_F(BuilderTest, NamesEveryFailureFinishesTheRestAndTriesAgain) {
    // Writes its declared output before it fails, so a half-made file exists that must not reach
    // the distribution.
    const auto failsLate = [](const Path& folder) -> Result<> {
        EXPECT_TRUE(writeFile(folder / "half", "ha"));
        return Failure{"out of tune"};
    };
    // An exception has to become the job's failure and must not end the builder's thread.
    const auto throws = [](const Path&) -> Result<> { throw std::runtime_error("thrown"); };
    // Reports success without its output, which the builder has to notice by itself.
    const auto idles = [](const Path&) -> Result<> { return {}; };
    mCheckout.write("a", "one");
    const Jobs jobs{{.name = "late", .outputs = {"half"}, .action = failsLate},
                    {.name = "wild", .outputs = {"none"}, .action = throws},
                    {.name = "idle", .outputs = {"promised"}, .action = idles},
                    countedJob(mCheckout, "a")};

    // The second round expects the same three reasons, so a failed job must not be recorded as
    // done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The reasons follow the order of the jobs, not the order in which the threads finish.
        EXPECT_EQ(mCheckout.build(jobs).reason(),
                  "late: out of tune\nwild: thrown\nidle: promised was not written");
        EXPECT_THAT(listFiles(mCheckout.settings.distribution),
                    ElementsAre(mCheckout.built("out/a")));
    }
}

TEST_F(BuilderTest, RefusesJobsThatCannotBeDone) {
    // The source was never written, so the job fails on its input.
    EXPECT_THAT(mCheckout.build({countedJob(mCheckout, "a")}).reason(),
                AllOf(HasSubstr("cannot read"), HasSubstr("content/a")));
    // Two jobs with one output are refused, since the result would depend on which came last.
    EXPECT_THAT(mCheckout.build({copyJob("a", "same"), copyJob("b", "same")}).reason(),
                HasSubstr("both make same"));
    EXPECT_THAT(planJobs(mCheckout.source("elsewhere")).reason(), HasSubstr("is not a folder"));
}

}  // namespace
}  // namespace lumenfold::content
