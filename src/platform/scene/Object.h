#pragma once
#include "platform/core/Liveness.h"

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

namespace wb {

class Engine;

/// Base of everything the scene owns (game objects and components). Its life ends the moment it is
/// destroyed, even though its memory is released only at the end of the frame.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] bool IsAlive() const { return life.Alive(); }
    [[nodiscard]] LifeWatch Watch() const { return life.Watch(); }

    /// Made while a block is filled (a template being copied), an object lies in that block beside
    /// the rest of the copy; otherwise on the heap.
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t align);
    static void operator delete(void* object, std::size_t bytes);
    static void operator delete(void* object, std::size_t bytes, std::align_val_t align);

protected:
    Object() = default;

private:
    friend class Engine;
    Life life;
};

/// Non-owning handle to a scene object that reads as empty once the object is destroyed,
/// so no dangling pointer can be reached through it.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr(object), watch(object ? object->Watch() : LifeWatch{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The object, or nullptr when it is gone or was never set.
    [[nodiscard]] T* Get() const { return watch.Alive() ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool Empty() const { return ptr == nullptr; }
    /// Starts loading the object and its liveness, for loops over many handles.
    void Prefetch() const {
        __builtin_prefetch(ptr);
        watch.Prefetch();
    }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* ptr = nullptr;
    LifeWatch watch;
};

} // namespace wb
