#pragma once
#include <cstddef>

namespace wb::detail {

/// Runs of memory for blocks, carved from regions the system is asked to back with huge pages: a
/// horde's blocks span tens of megabytes, and on small pages nearly every visit to another member
/// would miss the address cache too. A run given back waits for a block of the same size. Big runs
/// come from the heap. Thread-safe.
void* TakeRun(std::size_t bytes);
void GiveRun(void* run, std::size_t bytes);

} // namespace wb::detail
