/*
 * Posts the callback that fits the service's current mode to the main-thread queue, or drops both
 * under Hang.
 */
#include "services/local/service_switches.h"

#include "engine/core/main_thread_queue.h"

void ServiceSwitches::Answer(ServiceId service, Action succeed, Action fail) const {
    switch (Mode(service)) {
        case ServiceMode::Ok: MainThreadQueue::Post(std::move(succeed)); break;
        case ServiceMode::Fail: MainThreadQueue::Post(std::move(fail)); break;
        case ServiceMode::Hang: break;
    }
}
