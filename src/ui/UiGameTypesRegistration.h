#pragma once

/// Registers the popup service, the popups, the HUD panel and the enumeration "UISystemLayer" for
/// scene and template files. Templates also need the interface toolkit's types (wb::RegisterUiTypes).
void RegisterUiGameTypes();
