#pragma once

/// Registers the game data and player components that scene files may name.
void RegisterDataTypes();
