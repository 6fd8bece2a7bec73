#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/scene/world.h"
#include "hosts/headless/headless_host.h"

/// A run with an empty scene and the local services, for testing a few components on their own.
class EngineTest : public testing::Test, protected HeadlessHost {
protected:
    EngineTest() { Restart(); }

    /// Kills the run and starts an empty one on the same storage.
    void Restart() { BeginRun(); }

    /// A T on a root object of its own.
    template <class T>
    T& Make() {
        return SceneObject::Create("Test").Add<T>();
    }
};
