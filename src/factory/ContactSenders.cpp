/*
 * Translates physics contacts into battle data: a hit record on the touched entity, a bomb timer
 * cut to zero, or a pickup message. The handlers check that the other object is alive and has the
 * right tag, and then look up entities in the shared object map before they act.
 */
#include "factory/ContactSenders.h"

#include "base/Constants.h"
#include "base/Events.h"
#include "base/Tags.h"
#include "base/WorldExt.h"
#include "flow/ContextRoot.h"
#include "platform/ecs/EcsConversion.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace {

wb::MapObjToEnt& MapOf(const wb::Component& component) {
    return component.GetEngine().Module<wb::EcsConversion>().Map();
}

} // namespace

void ContactEventSender::Start() {
    MonoInjectionExtension::Inject(*this);
}

void ContactEventSender::OnTriggerEnter(wb::Collider& other) {
    wb::GameObject& otherObj = other.Owner();
    if (!otherObj.IsAlive() || !otherObj.CompareTag(triggerForTag))
        return;
    const wb::MapObjToEnt& map = MapOf(*this);
    const wb::EcsEntity self = map.Get(&Owner());
    const wb::EcsEntity target = map.Get(&otherObj);
    if (!self.IsAlive() || !target.IsAlive())
        return;
    const DoDamageTag damage = self.Get<DoDamageTag>();
    // A target holds one such event, so a later hit replaces one that is still waiting there.
    target.GetOrAdd<BulletColliderEvent>() = {damage.Damage, damage.Source};
    // Removal goes through the factory so that the entity and map entry disappear with the object.
    if (damage.SelfDestroy && battleFactory)
        battleFactory->Destroy(&Owner());
}

// Solid contacts count the same as trigger contacts.
void ContactEventSender::OnCollisionEnter(const wb::Collision& collision) {
    OnTriggerEnter(collision.collider);
}

void ContactBombEventSender::OnTriggerEnter(wb::Collider& other) {
    wb::GameObject& otherObj = other.Owner();
    if (!otherObj.IsAlive() || !otherObj.CompareTag(triggerForTag))
        return;
    const wb::MapObjToEnt& map = MapOf(*this);
    const wb::EcsEntity bomb = map.Get(&Owner());
    if (!bomb.IsAlive() || !map.ContainsKey(&otherObj))
        return;
    // Only the timer changes; the state stays Idle. Bombs already past Idle are left alone.
    if (BombTag* tag = bomb.TryGet<BombTag>(); tag && tag->BombState == BombState::Idle)
        tag->ExistTime = 0.0f;
}

void BonusContactEventSender::OnTriggerEnter(wb::Collider& other) {
    wb::GameObject& bonus = other.Owner();
    if (!bonus.IsAlive() || !bonus.CompareTag(std::string(Constants::TAG_EXPERIENCE)))
        return;
    wb::EcsConversion& conversion = GetEngine().Module<wb::EcsConversion>();
    const wb::EcsEntity entity = conversion.Map().Get(&bonus);
    if (!entity.IsAlive())
        return;
    WorldExt::SendMessage(conversion.World(), CollideWithBonusEvent{&bonus, entity});
}
