#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

/// The base of everything that a Handle can point at.
class Tracked {
public:
    /// Where handles look up whether their object is still there. Slots are reused and never freed.
    struct Slot {
        uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };

    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False for an object that has been destroyed and only waits for its memory to be freed.
    bool IsAlive() const { return _slot != nullptr; }

protected:
    ~Tracked() { Invalidate(); }

    /// Makes every handle to this object read as empty, now and from now on.
    void Invalidate();

private:
    template <class T>
    friend class Handle;

    Slot* _slot = nullptr;
};

/// A reference that reads as empty once its object is destroyed. Whatever outlives a call holds one of
/// these; plain pointers and references are for the length of a call. T may be incomplete where the handle
/// is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        const Tracked* tracked = object;
        _slot = tracked ? tracked->_slot : nullptr;
        if (_slot) _generation = _slot->generation;
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _slot && _slot->generation == _generation ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) std::abort();
        return *object;
    }

    /// True once the object is gone; false for a handle that never had one.
    bool IsExpired() const { return _object && !Get(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    const Tracked::Slot* _slot = nullptr;
    uint64_t _generation = 0;
};

/// A handle that only tells whether something is still there.
using Lifetime = Handle<const Tracked>;
