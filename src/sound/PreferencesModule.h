#pragma once
#include "platform/prefs/Preferences.h"
#include "platform/scene/Engine.h"

/// Hands the program's one preference store to the components of an engine. The store is owned by
/// the program; only one may write the file, since each write saves every key it holds.
class PreferencesModule : public wb::EngineModule {
public:
    explicit PreferencesModule(wb::Engine&) {}

    void Use(wb::Preferences* store) { preferences = store; }
    /// The store, or none when the program gave none (switches then live in memory only).
    [[nodiscard]] wb::Preferences* Store() const { return preferences; }

private:
    wb::Preferences* preferences = nullptr;
};
