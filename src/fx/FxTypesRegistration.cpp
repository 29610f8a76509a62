/*
 * Describes the battle effects' records and components to the global type registry, pairing each
 * field with its name. A range rule such as `NotNegative` follows the field it limits, so a new
 * field must not be slipped in between the two. The running state of these types, such as the
 * gem's phase, is not registered.
 */
#include "fx/FxTypesRegistration.h"

#include "fx/BattleEffects.h"
#include "fx/ExpGemLook.h"
#include "platform/serialize/TypeRegistry.h"

void RegisterFxTypes() {
    wb::TypeRegistry& r = wb::TypeRegistry::Global();
    r.Struct<DamageNumberLook>("DamageNumberLook")
        .Field("color", &DamageNumberLook::color)
        .Field("bigColor", &DamageNumberLook::bigColor)
        .Field("bigHit", &DamageNumberLook::bigHit)
        .NotNegative()
        .Field("bigScale", &DamageNumberLook::bigScale)
        .Positive()
        .Field("mergeTime", &DamageNumberLook::mergeTime)
        .NotNegative()
        .Field("mergeRadius", &DamageNumberLook::mergeRadius)
        .NotNegative();
    // Zero passes `NotNegative`, so users of these fields must cope with it: FadeBlinks tests
    // `hitBlinkTime` before dividing by it, and a `deathStains` of 0 simply leaves no pool.
    r.Struct<BattleEffectsComponent>("BattleEffectsComponent")
        .Field("hitEffects", &BattleEffectsComponent::hitEffects)
        .Field("deathEffects", &BattleEffectsComponent::deathEffects)
        .Field("bloodStain", &BattleEffectsComponent::bloodStain)
        .Field("hurtEdge", &BattleEffectsComponent::hurtEdge)
        .Field("damageNumbers", &BattleEffectsComponent::damageNumbers)
        .Field("numbers", &BattleEffectsComponent::numbers)
        .Field("hitBlinkTime", &BattleEffectsComponent::hitBlinkTime)
        .NotNegative()
        .Field("hitBlinkStrength", &BattleEffectsComponent::hitBlinkStrength)
        .NotNegative()
        .Field("hurtRetrigger", &BattleEffectsComponent::hurtRetrigger)
        .NotNegative()
        .Field("deathStains", &BattleEffectsComponent::deathStains)
        .NotNegative();
    r.Component<BattleEffectsComponentProvider>("BattleEffectsComponentProvider")
        .Field<BattleEffectsComponent>("value", &BattleEffectsComponentProvider::value);
    // Lean copes with a `reach` at or above `pullRadius` by holding its divisor at 0.001 or more.
    r.Component<ExpGemLook>("ExpGemLook")
        .Field("look", &ExpGemLook::look)
        .Field("heroTag", &ExpGemLook::heroTag)
        .Field("pullRadius", &ExpGemLook::pullRadius)
        .Field("reach", &ExpGemLook::reach)
        .Field("bobHeight", &ExpGemLook::bobHeight)
        .Field("bobRate", &ExpGemLook::bobRate)
        .Field("pulse", &ExpGemLook::pulse);
}
