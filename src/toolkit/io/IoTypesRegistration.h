#pragma once

/// Registers the command request and the screen-shape deactivator, which scene files may name.
void RegisterIoTypes();
