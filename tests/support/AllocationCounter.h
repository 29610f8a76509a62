#pragma once

namespace wb::test {

/// Counts the heap allocations the program makes while it is alive, so a test can check that a
/// hot path allocates nothing. Linking it replaces the program's operator new and delete.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    [[nodiscard]] long Count() const;
};

} // namespace wb::test
