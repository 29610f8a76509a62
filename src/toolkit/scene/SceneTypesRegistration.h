#pragma once

/// Registers the scene helpers (pool, back-key handler, screen events, relays, dispatcher, pointers and
/// followers, fitters, camera shake, rope and joints) and their enumerations, which scene files may name.
void RegisterSceneTypes();
