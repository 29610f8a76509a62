#pragma once
#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

#include <string>

/// Passes its object's contacts on to `targetObj` as operations by name: a collision beginning as
/// `targetMessageCollisionEnter`, a trigger contact beginning as `targetMessage` then
/// `targetMessageTriggerEnter`, its end as `targetMessageTriggerExit`. Each names an operation of
/// the target's components; an empty name sends nothing. Operations by name take plain values, so
/// the other object reaches them as its name.
class ColliderMessages : public wb::Component, public wb::IContactListener {
public:
    ColliderMessages() { SetFrameSteps(0); }

    wb::Handle<wb::GameObject> targetObj;
    std::string targetMessage;
    std::string targetMessageTriggerEnter;
    std::string targetMessageTriggerExit;
    std::string targetMessageCollisionEnter;

    void SetTarget(wb::GameObject* obj, std::string msg, std::string msgTrgEnter, std::string msgTrgExit,
                   std::string msgCollEnter);

    void OnTriggerEnter(wb::Collider& other) override;
    void OnTriggerExit(wb::Collider& other) override;
    void OnCollisionEnter(const wb::Collision& collision) override;

private:
    void Send(const std::string& message, const wb::Collider& other) const;
};

/// The same relay for scenes made for flat physics: the engine has one physics, whose contacts both
/// relays hear.
class Collider2DMessages : public ColliderMessages {};
