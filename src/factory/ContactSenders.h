#pragma once
#include "base/IBattleFactory.h"
#include "platform/di/Service.h"
#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

#include <string>

// Physics contacts turned into entries of the battle world. Contacts with objects of another tag,
// or with objects that have no entity, are ignored.

/// On damaging objects (boss fireballs): the touched entity gets a hit of this object's damage,
/// and the object removes itself when its damage says so.
class ContactEventSender final : public wb::Component, public wb::IContactListener {
public:
    wb::Service<IBattleFactory> battleFactory;
    /// Tag of the objects it hits.
    std::string triggerForTag;

    void SetContactTag(const std::string& tag) { triggerForTag = tag; }

    void OnTriggerEnter(wb::Collider& other) override;
    void OnCollisionEnter(const wb::Collision& collision) override;

protected:
    void Start() override;
};

/// On dynamite bombs: a touch by an object of the tag sets an idle bomb off at once.
class ContactBombEventSender final : public wb::Component, public wb::IContactListener {
public:
    std::string triggerForTag;

    void SetContactTag(const std::string& tag) { triggerForTag = tag; }

    void OnTriggerEnter(wb::Collider& other) override;
};

/// On the object that collects bonuses (the hero): a touched bonus is announced to the pickup.
class BonusContactEventSender final : public wb::Component, public wb::IContactListener {
public:
    void OnTriggerEnter(wb::Collider& other) override;
};
