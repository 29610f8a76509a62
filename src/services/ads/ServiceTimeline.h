#pragma once
#include <algorithm>
#include <functional>
#include <vector>

/// Actions of the ad service due at a game time, run on the main thread. Timing by the game clock keeps
/// a seeded headless run the same every time.
class ServiceTimeline {
public:
    /// Runs `action` at the first RunDue at or after `due`; `owner` lets Forget drop it.
    void At(float due, const void* owner, std::function<void()> action) {
        actions.push_back({due, next++, owner, std::move(action)});
    }
    /// Runs the actions due by `now`, earliest first (then in order of adding). Actions added meanwhile
    /// wait for the next call.
    void RunDue(float now) {
        running.clear();
        for (auto it = actions.begin(); it != actions.end();)
            if (it->due <= now) {
                running.push_back(std::move(*it));
                it = actions.erase(it);
            } else {
                ++it;
            }
        std::sort(running.begin(), running.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        for (std::size_t i = 0; i < running.size(); ++i)
            if (running[i].action) {
                auto action = std::move(running[i].action);
                action();
            }
        running.clear();
    }
    /// Drops every action of `owner`, also one due in the RunDue under way.
    void Forget(const void* owner) {
        std::erase_if(actions, [owner](const Entry& e) { return e.owner == owner; });
        for (Entry& e : running)
            if (e.owner == owner)
                e.action = nullptr;
    }

private:
    struct Entry {
        float due;
        long order;
        const void* owner;
        std::function<void()> action;
    };

    std::vector<Entry> actions;
    std::vector<Entry> running;
    long next = 0;
};
