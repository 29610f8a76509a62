#pragma once

/// Registers the count down and the single-instance count up for scene files.
void RegisterTimersTypes();
