#pragma once
#include <functional>

namespace wb::storage {

/// Told after the program wrote one of the player's files (preferences, saves, analytics). A browser
/// page keeps those files in a memory file system and copies them to its lasting storage when told;
/// on the desktop nobody listens.
void Written();

/// The one listener of `Written` (empty to remove it).
void SetListener(std::function<void()> listener);

} // namespace wb::storage
