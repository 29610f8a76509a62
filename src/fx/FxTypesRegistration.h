#pragma once

/// Registers the battle effects' record, its provider and the experience gem's look. Needs the render
/// types registered first.
void RegisterFxTypes();
