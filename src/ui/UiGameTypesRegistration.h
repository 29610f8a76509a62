#pragma once

/// Registers the popup service, the popups, the HUD panel and the enumeration "UISystemLayer" for
/// scene and template files. Calls the interface toolkit's registration it builds on.
void RegisterUiGameTypes();
