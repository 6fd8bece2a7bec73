#include "services/local/local_services.h"

#include "engine/core/runtime.h"

namespace {

template <class Interface, class Implementation>
void Provide() {
    Runtime::Current().Provide<Interface>(PerRun<Implementation>());
}

}  // namespace

void ProvideLocalServices() {}
