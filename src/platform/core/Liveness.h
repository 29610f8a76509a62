#pragma once
#include <cstddef>
#include <memory>

namespace wb {

namespace detail {

/// Life flags made one after another come to lie side by side: a crowd's objects are asked whether
/// they live many times a frame, and flags strewn over the heap would each cost a cache miss. A
/// flag made while a block is filled lies in the block, beside the object it tells of.
/// Thread-safe (a watch may be let go of on another thread).
void* AllocateLifeFlag(std::size_t bytes, std::size_t align);
void FreeLifeFlag(void* flag, std::size_t bytes, std::size_t align);

template <class T> struct LifeFlagAllocator {
    using value_type = T;
    LifeFlagAllocator() = default;
    template <class U> LifeFlagAllocator(const LifeFlagAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLifeFlag(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { FreeLifeFlag(p, n * sizeof(T), alignof(T)); }
    template <class U> bool operator==(const LifeFlagAllocator<U>& /*other*/) const { return true; }
};

} // namespace detail

/// Watches whether something still lives. Owners hold a `Life`; observers keep a `LifeWatch`
/// copied from it and ask `Alive()` before touching the owner. Main thread only.
class LifeWatch {
public:
    LifeWatch() = default;
    [[nodiscard]] bool Alive() const { return flag && *flag; }
    [[nodiscard]] bool Empty() const { return !flag; }
    /// Starts loading the flag, for loops that ask many watches in turn.
    void Prefetch() const { __builtin_prefetch(flag.get()); }

private:
    friend class Life;
    explicit LifeWatch(std::shared_ptr<const bool> f) : flag(std::move(f)) {}
    std::shared_ptr<const bool> flag;
};

/// The owner's side: alive from construction until `End()` or destruction.
class Life {
public:
    Life() : flag(std::allocate_shared<bool>(detail::LifeFlagAllocator<bool>{}, true)) {}
    ~Life() { End(); }
    Life(const Life&) = delete;
    Life& operator=(const Life&) = delete;

    void End() { *flag = false; }
    [[nodiscard]] bool Alive() const { return *flag; }
    [[nodiscard]] LifeWatch Watch() const { return LifeWatch(flag); }

private:
    std::shared_ptr<bool> flag;
};

} // namespace wb
