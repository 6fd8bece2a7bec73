#pragma once

// Emscripten's libc++ still has coroutines under their experimental name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
