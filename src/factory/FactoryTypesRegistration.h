#pragma once

/// Registers the battle factory, its weapon entries, the contact senders and the self-removal
/// component. Needs the battle's types (records, `GunType`) registered first.
void RegisterFactoryTypes();
