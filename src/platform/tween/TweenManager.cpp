#include "platform/tween/TweenManager.h"

#include <cassert>
#include <limits>

namespace wb::tween {

struct TweenManager::Entry {
    std::unique_ptr<detail::Playable> playable;
    detail::Run run;
    float elapsed = 0.0f;
    /// True while the playable runs; a kill then only flags it, since its callbacks are on the stack.
    bool running = false;
    bool completeOnStop = false;

    /// Sets the end values and runs the remaining callbacks; a kill from inside them only stops
    /// the rest of the completion.
    void Finish() {
        running = true;
        playable->Goto(std::numeric_limits<float>::infinity(), run);
        running = false;
    }
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Play(Tween tween, LifeWatch target) {
    return Add(std::make_unique<Tween>(std::move(tween)), std::move(target));
}

TweenHandle TweenManager::Play(Sequence sequence, LifeWatch target) {
    return Add(std::make_unique<Sequence>(std::move(sequence)), std::move(target));
}

void TweenManager::Tick(float deltaTime) {
    assert(!ticking && "TweenManager::Tick called from inside a tween callback");
    if (ticking)
        return;
    ticking = true;
    const std::size_t count = slots.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Entries live on the heap, so this pointer survives slots growing inside callbacks.
        Entry* entry = slots[i].entry.get();
        if (entry == nullptr)
            continue;
        if (entry->run.Halted()) { // the animated object is gone
            Remove(i);
            continue;
        }
        entry->elapsed += deltaTime;
        entry->running = true;
        const bool done = entry->playable->Goto(entry->elapsed, entry->run);
        entry->running = false;
        const bool killed = entry->run.stopRequested; // by its own callbacks
        if (killed && entry->completeOnStop) {
            entry->run.stopRequested = false;
            entry->Finish();
        }
        if (done || killed || entry->run.Halted())
            Remove(i);
    }
    ticking = false;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    Entry* entry = Find(handle);
    if (entry == nullptr || entry->run.stopRequested)
        return;
    if (entry->running) {
        entry->run.stopRequested = true;
        entry->completeOnStop = complete;
        return;
    }
    if (complete)
        entry->Finish();
    Remove(handle.index);
}

bool TweenManager::IsPlaying(TweenHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->run.Halted();
}

std::size_t TweenManager::PlayingCount() const {
    std::size_t count = 0;
    for (const Slot& slot : slots)
        count += (slot.entry && !slot.entry->run.Halted()) ? 1 : 0;
    return count;
}

TweenHandle TweenManager::Add(std::unique_ptr<detail::Playable> playable, LifeWatch target) {
    auto entry = std::make_unique<Entry>();
    entry->playable = std::move(playable);
    entry->run.target = std::move(target);
    // While ticking, new tweens go past the end so this Tick does not advance them.
    std::uint32_t index = 0;
    if (!ticking && !freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].entry = std::move(entry);
    return TweenHandle{index, slots[index].generation};
}

TweenManager::Entry* TweenManager::Find(TweenHandle handle) const {
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation)
        return nullptr;
    return slots[handle.index].entry.get();
}

void TweenManager::Remove(std::uint32_t index) {
    slots[index].entry.reset();
    ++slots[index].generation;
    freeSlots.push_back(index);
}

} // namespace wb::tween
