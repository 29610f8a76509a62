#pragma once
#include "platform/prefs/Preferences.h"
#include "platform/scene/Engine.h"

namespace wb {

/// Hands the program's one preference store to the components of an engine. The store is owned by
/// the program; only one may write the file, since each write saves every key it holds.
class PreferencesModule : public EngineModule {
public:
    explicit PreferencesModule(Engine&) {}

    void Use(Preferences* store) { preferences = store; }
    /// The store, or none when the program gave none (values then live in memory only).
    [[nodiscard]] Preferences* Store() const { return preferences; }

private:
    Preferences* preferences = nullptr;
};

} // namespace wb
