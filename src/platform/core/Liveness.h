#pragma once
#include <memory>

namespace wb {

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
    Life() : flag(std::make_shared<bool>(true)) {}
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
