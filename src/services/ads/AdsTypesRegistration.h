#pragma once

/// Registers the advertising components and the house service's views.
void RegisterAdsTypes();
