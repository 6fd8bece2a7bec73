#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

namespace Quendal::GameFramework {

struct Message {
    int messageType = 0;
    std::any data;
};

/// Publish and subscribe by message type, at once or through a queue that takes a limited time each frame.
class MessageBus : public SingletonMonoNoAutoGen<MessageBus> {
public:
    /// The bus owns a handler from its subscription to its unsubscription, so a handler that keeps an object
    /// is wrapped with Weak, or unsubscribed before the object goes.
    using Handler = std::shared_ptr<const std::function<void(const Message&)>>;

    /// Real seconds that one frame spends on the queue.
    static constexpr double MAX_FRAME_TIME = 1.0 / 60;

    static Handler MakeHandler(std::function<void(const Message&)> function);

    /// Lets the queue run. Messages that wait in it already are kept.
    void Initialize() { _isInit = true; }
    /// A handler that is added twice is called twice.
    void Subscribe(int type, const Handler& handler);
    /// Takes out the handler's first subscription to `type`.
    void Unsubscribe(int type, const Handler& handler);
    void SendMessage(Message message, bool immidiately);
    /// Calls the handlers in their order, also those added meanwhile and those after one that throws.
    void DispatchMessage(const Message& message);

    // These do nothing when no scene holds a bus.
    static void Announce(Message message);
    static void AnnounceHighPriorityMessage(const Message& message);

    void Start() override { Initialize(); }
    void Update() override;

private:
    /// An unsubscribed handler leaves an empty entry, which a dispatch under way passes over.
    std::map<int, std::vector<Handler>> _listeners;
    std::deque<Message> _normalMSGs;
    int _dispatchDepth = 0;
    bool _isInit = false;
};

}  // namespace Quendal::GameFramework
