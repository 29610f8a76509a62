#include "platform/core/BlockRuns.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace wb::detail {

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;
constexpr std::size_t REGION = 16 * HUGE_PAGE;
/// Runs above this come from the heap: they belong to big, rare things.
constexpr std::size_t LARGEST_RUN = HUGE_PAGE / 4;
constexpr std::size_t RUN_ALIGN = 64;

/// Keeps its regions for good, as a horde's size comes back battle after battle.
class RunStore {
public:
    void* Take(std::size_t bytes) {
        const std::lock_guard lock(mutex);
        if (auto it = free.find(bytes); it != free.end() && !it->second.empty()) {
            void* run = it->second.back();
            it->second.pop_back();
            return run;
        }
        if (static_cast<std::size_t>(end - next) < bytes)
            NewRegion();
        void* run = next;
        next += bytes;
        return run;
    }
    void Give(void* run, std::size_t bytes) {
        const std::lock_guard lock(mutex);
        free[bytes].push_back(run);
    }

private:
    void NewRegion() {
        next = static_cast<char*>(::operator new (REGION, std::align_val_t{HUGE_PAGE}));
        end = next + REGION;
#ifdef MADV_HUGEPAGE
        madvise(next, REGION, MADV_HUGEPAGE);
#endif
    }

    std::mutex mutex;
    std::unordered_map<std::size_t, std::vector<void*>> free;
    char* next = nullptr;
    char* end = nullptr;
};

RunStore& Store() {
    // Never destroyed: a block may be let go of by a watch held in another static.
    static auto* store = new RunStore;
    return *store;
}

} // namespace

void* TakeRun(std::size_t bytes) {
    if (bytes > LARGEST_RUN)
        return ::operator new (bytes, std::align_val_t{RUN_ALIGN});
    return Store().Take(bytes);
}

void GiveRun(void* run, std::size_t bytes) {
    // A run kept for later stays poisoned, so that a piece read after its block is freed is caught.
    if (bytes > LARGEST_RUN) {
        ASAN_UNPOISON_MEMORY_REGION(run, bytes);
        ::operator delete (run, std::align_val_t{RUN_ALIGN});
    } else {
        Store().Give(run, bytes);
    }
}

} // namespace wb::detail
