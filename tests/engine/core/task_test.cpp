/*
 * Runs coroutines on the test's frames and checks when they resume, when they are cancelled and
 * whether their memory is freed. Small tasks report through a sum, a step count or a shared tick
 * counter. Spawn starts a task at once, up to its first wait, and Frames carries it on from there.
 */
#include <stdexcept>

#include "engine/core/future.h"
#include "engine/core/main_thread_queue.h"
#include "support/engine_test.h"

namespace {

using TaskTest = EngineTest;

Task<int> After(int milliseconds, int value) {
    co_await Delay(milliseconds);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

// The sum is read after the wait is over, so two of these running together do not overwrite each
// other's addition.
Task<> Add(int* sum, int milliseconds, int value) {
    *sum += co_await After(milliseconds, value);
}

struct Counter : Component {
    // The pointer is taken by value and so lives in the coroutine's frame. A use count back at 1
    // proves that the frame was freed.
    Task<> Count(std::shared_ptr<int> ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Task<> DestroySelf(int* steps) {
        Object().DestroyImmediate();
        // The running step goes on after its object is destroyed; the wait that follows is where
        // the task ends, so steps stays at 1.
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
};

Task<> AwaitCounter(Handle<Counter> counter, std::shared_ptr<int> ticks) {
    co_await counter->Count(ticks);
    ADD_FAILURE() << "went on after its callee was cancelled";
}

TEST_F(TaskTest, DelaysCountGameTimeOnly) {
    int sum = 0;
    const TaskHandle task = Spawn(WhenAll(Add(&sum, 150, 1), Add(&sum, 0, 10)));
    EXPECT_EQ(sum, 0);
    // Eight frames are 133 ms, short of the 150 ms delay. The paused frames must not count, so the
    // ninth counted frame brings the sum to 11.
    Frames(8);
    runtime->Pause();
    Frames(100);
    runtime->Resume();
    EXPECT_EQ(sum, 10);
    Frames();
    EXPECT_EQ(sum, 11);
    Frames();
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(TaskTest, AMemberTaskAndItsCallersEndWithTheObject) {
    auto& counter = Make<Counter>();
    const auto ticks = std::make_shared<int>();
    const TaskHandle task = Spawn(AwaitCounter(counter, ticks));
    Frames(2);
    counter.Object().DestroyImmediate();
    EXPECT_FALSE(task.IsRunning());
    Frames(2);
    // One tick comes from Spawn and two from the frames; the two frames after the destruction add
    // none.
    EXPECT_EQ(*ticks, 3);
    EXPECT_EQ(ticks.use_count(), 1) << "the coroutines were not freed";

    int steps = 0;
    Spawn(Make<Counter>().DestroySelf(&steps));
    Frames(2);
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskTest, CancellingAndKillingFreeWaitingTasks) {
    const auto ticks = std::make_shared<int>();
    Spawn(WhenAll(Make<Counter>().Count(ticks), Make<Counter>().Count(ticks))).Cancel();
    Frames(3);
    EXPECT_EQ(ticks.use_count(), 1);

    Spawn(Make<Counter>().Count(ticks));
    Restart();
    EXPECT_EQ(ticks.use_count(), 1);
}

TEST_F(TaskTest, AnExceptionReachesTheLog) {
    int sum = 0;
    Spawn(Add(&sum, 10, -1));
    Frames(2);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(log.Count("negative"), 1);
}

Task<> AskWithin(double seconds, std::function<void(int)>* reply, std::optional<int>* result) {
    const Future<int> answer;
    *reply = answer.Setter();
    *result = (co_await answer.Within(seconds)).value_or(-1);
}

TEST_F(TaskTest, AFutureGivesItsValueOrTimesOut) {
    std::function<void(int)> reply;
    std::optional<int> result;
    Spawn(AskWithin(1, &reply, &result));
    reply(7);
    Frames();
    EXPECT_EQ(result, 7);

    Spawn(AskWithin(1, &reply, &result));
    Wait(1000);
    // The second has passed and the result is already the -1 of a timeout, which a late reply must
    // not change.
    reply(8);
    Frames();
    EXPECT_EQ(result, -1);
}

TEST_F(TaskTest, AnActionPostedByAnActionWaitsForTheNextFrame) {
    int ran = 0;
    // The inner action must not run in the same pass, or an action that posts itself again would
    // hold up the frame for good.
    MainThreadQueue::Post([&] {
        ++ran;
        MainThreadQueue::Post([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    Frames();
    EXPECT_EQ(ran, 1);
    Frames();
    EXPECT_EQ(ran, 2);
}

}  // namespace
