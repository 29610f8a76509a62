#pragma once

/// Registers the interface effects, movers and lifetime components for scene files.
void RegisterEffectsTypes();
