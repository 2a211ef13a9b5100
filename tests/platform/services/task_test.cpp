/*
 * Checks the pair of a task, which is read, and its completion, which is answered once with a
 * result, an error or a cancel. The tests cover which answer wins, what dropping or moving a
 * completion does, and threads racing to answer. A routine in a stepped world then waits for a
 * worker's answer, joining the two sides: the worker completes the task and the frame loop notices
 * it. The last test checks that the offline cloud client hands out tasks that have already failed.
 */
#include "platform/services/task.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/services/cloud_client.hpp"
#include "platform/services/task_wait.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(Task, TheFirstCompletionWinsAndLaterOnesChangeNothing) {
    TaskCompletion<int> completion;
    const Task<int> task = completion.task();
    EXPECT_EQ(task.status(), TaskStatus::Running);
    EXPECT_FALSE(task.isCompleted());

    // The returned bool tells the caller whether its own answer was the one taken; the two later
    // calls get false and leave the 7 in place.
    EXPECT_TRUE(completion.succeed(7));
    EXPECT_FALSE(completion.fail("too late"));
    EXPECT_FALSE(completion.cancel());
    EXPECT_TRUE(task.isDone());
    EXPECT_EQ(task.result(), 7);
    EXPECT_EQ(task.error(), "");
}

TEST(Task, FaultedCarriesItsMessageAndCanceledNone) {
    TaskCompletion<> failing;
    EXPECT_TRUE(failing.fail("cloud: connection refused"));
    EXPECT_TRUE(failing.task().isFaulted());
    EXPECT_EQ(failing.task().error(), "cloud: connection refused");

    TaskCompletion<> canceled;
    EXPECT_TRUE(canceled.cancel());
    EXPECT_TRUE(canceled.task().isCanceled());
    EXPECT_EQ(canceled.task().error(), "");
}

TEST(Task, ACompletionDroppedUnansweredCancelsItsTask) {
    // Declared outside the block so that the tasks outlive their completions and can be asked
    // afterwards.
    std::vector<Task<std::string>> tasks;
    {
        TaskCompletion<std::string> answered;
        TaskCompletion<std::string> forgotten;
        tasks = {answered.task(), forgotten.task()};
        answered.succeed("kept");
        // `forgotten` gives up its task here, so the cancel comes from `moved` at the end of the
        // block. The task must still be running right after the move.
        TaskCompletion<std::string> moved = std::move(forgotten);
        EXPECT_FALSE(tasks[1].isCompleted()) << "a move hands the request on";
    }
    EXPECT_EQ(tasks[0].result(), "kept");
    EXPECT_TRUE(tasks[1].isCanceled());
}

TEST(Task, ImmediateAnswersAreCompletedAtOnce) {
    EXPECT_EQ(Task<int>::fromResult(3).result(), 3);
    EXPECT_TRUE(Task<>::fromResult().isDone());
    EXPECT_EQ(Task<int>::fromError("no fill").error(), "no fill");
}

TEST(Task, ManyWorkersRacingToCompleteOneTaskLeaveExactlyOneWinner) {
    TaskCompletion<int> completion;
    const Task<int> task = completion.task();
    std::atomic<int> winners = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 8; ++worker) {
        // `worker` is captured by value because the loop goes on changing it while the threads
        // run; the rest is shared by reference and outlives the joins below.
        workers.emplace_back([&, worker] {
            // Even workers succeed with their own number and odd ones fail, so the kind of outcome
            // shows who won: a result must be even, an error must name a worker.
            const bool won = worker % 2 == 0 ? completion.succeed(worker)
                                             : completion.fail("worker " + std::to_string(worker));
            winners += won ? 1 : 0;
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(winners, 1);
    EXPECT_TRUE(task.isCompleted());
    if (task.isDone()) {
        EXPECT_EQ(task.result() % 2, 0);
    } else {
        EXPECT_TRUE(task.error().starts_with("worker "));
    }
}

/// Polls a request once per frame from a routine, as the game's database routines do.
class RequestPoller final : public Component {
public:
    // The task is taken by value, so the coroutine keeps its own copy while suspended, after the
    // caller's temporary is gone.
    Routine poll(Task<nlohmann::json> request) {
        co_await untilCompleted(request);
        resumedAtFrame = time().frameCount();
        if (request.isDone()) {
            value = request.result();
        }
    }
    // 0 stands for a routine that has not resumed yet.
    std::uint64_t resumedAtFrame = 0;
    nlohmann::json value;
};

TEST(Task, ARoutineOnTheFrameLoopPicksUpAnAnswerFromAWorkerThread) {
    World world;
    auto& poller = world.createObject("Poller").addComponent<RequestPoller>();
    TaskCompletion<nlohmann::json> completion;
    poller.startRoutine(poller.poll(completion.task()));
    for (int i = 0; i < 3; ++i) {
        world.step(kFrame);
    }
    EXPECT_EQ(poller.resumedAtFrame, 0u) << "no answer yet";

    std::thread worker([&completion] { completion.succeed(nlohmann::json{{"coins", 120}}); });
    // Joined before the next step, so the answer is certain to be there when the frame runs.
    worker.join();
    const std::uint64_t answeredBefore = world.time().frameCount();
    world.step(kFrame);
    // The routine must resume within the step and not on the worker's thread at `succeed`: if the
    // count stood at 3 when the answer came, it has to record 4.
    EXPECT_EQ(poller.resumedAtFrame, answeredBefore + 1);
    EXPECT_EQ(poller.value["coins"], 120);
}

TEST(OfflineCloudClient, FailsEveryRequestAtOnce) {
    OfflineCloudClient client;
    const Task<std::string> signIn = client.authenticate();
    const Task<CloudUser> exchange = client.signInWithCode("code");
    const Task<nlohmann::json> read = client.read("users/u1/coins");
    const Task<> write = client.write("users/u1/coins", 5);
    const Task<std::vector<CloudMessage>> messages = client.receiveMessages();
    // The tasks have different result types, so their flags are gathered as bools. No frame is
    // stepped and nothing is awaited before asking.
    for (const bool faulted : {signIn.isFaulted(), exchange.isFaulted(), read.isFaulted(),
                               write.isFaulted(), messages.isFaulted()}) {
        EXPECT_TRUE(faulted);
    }
    EXPECT_EQ(signIn.error(), "cloud: no cloud service is set up");
}

}  // namespace
}  // namespace leap
