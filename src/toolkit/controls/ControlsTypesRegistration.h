#pragma once

/// Registers the joysticks, the command relays, the swipe detectors and the tap and swipe senders for
/// scene files.
void RegisterControlsTypes();
