#pragma once

/// Registers the battle's records, their entity providers, the conversion marker "ConvertToEntity"
/// and "Startup", so that scene and template files can name them.
void RegisterBattleTypes();
