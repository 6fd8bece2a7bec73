/*
 * Drives the message bus through a recording string: handlers append marks to heard, and the
 * assertions read back which handlers ran and in what order. One test covers queued delivery frame
 * by frame, the other changes the subscriptions while a message is being delivered.
 */
#include "game/framework/messages/message_bus.h"

#include <stdexcept>

#include "support/engine_test.h"

namespace {

using Quendal::GameFramework::Message;
using Quendal::GameFramework::MessageBus;

class MessageBusTest : public EngineTest {
protected:
    MessageBus::Handler Noting(char mark) {
        return MessageBus::MakeHandler([this, mark](const Message&) { heard += mark; });
    }

    MessageBus& bus = Make<MessageBus>();
    std::string heard;
};

TEST_F(MessageBusTest, TheQueueKeepsEarlyMessagesAndItsTimeBudget) {
    // Sent before anyone has subscribed, yet these still arrive once slow is there.
    for (const char mark : {'a', 'b', 'c'}) bus.SendMessage({1, mark}, false);
    const auto slow = MessageBus::MakeHandler([&](const Message& message) {
        heard += std::any_cast<char>(message.data);
        clock.Advance(0.010);
    });
    bus.Subscribe(1, slow);
    MessageBus::Announce({1, 'd'});
    MessageBus::AnnounceHighPriorityMessage({1, '!'});
    // Nobody subscribes to message 2, so this mark must never appear.
    MessageBus::AnnounceHighPriorityMessage({2, '?'});
    Frames();
    // Each delivery costs 10 ms on the test clock, so the first Frames call stops after 'b' and
    // leaves 'c' and 'd' for the next.
    EXPECT_EQ(heard, "!ab");
    Frames();
    EXPECT_EQ(heard, "!abcd");
}

TEST_F(MessageBusTest, AHandlerThatLeavesAddsOrThrowsCostsNoOtherItsTurn) {
    // The 'x' handler is kept by the bus alone.
    const auto twice = Noting('t');
    const auto late = Noting('l');
    MessageBus::Handler unruly;
    unruly = MessageBus::MakeHandler([&](const Message&) {
        bus.Unsubscribe(1, unruly);
        bus.Subscribe(1, late);
        throw std::runtime_error("broken");
    });
    for (const auto& handler : {unruly, twice, Noting('x'), twice}) bus.Subscribe(1, handler);

    bus.SendMessage({1}, true);
    EXPECT_EQ(heard, "txtl");
    // Takes away one registration of the two, the earlier one: the next round is "xtl", not "txl".
    bus.Unsubscribe(1, twice);
    bus.SendMessage({1}, true);
    EXPECT_EQ(heard, "txtlxtl");
    EXPECT_EQ(log.Count("Error:broken"), 1);
}

}  // namespace
