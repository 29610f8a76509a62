#pragma once

/// Registers the analytics components and enumerations that scene files may name.
void RegisterAnalyticsTypes();
