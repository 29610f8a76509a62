#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wb::test {

/// Writes every contact notice its object receives as "enter Other", "exit Other" or "hit Other/Tag",
/// also to `journal` as "Self: line" when set (it outlives the log), and runs an optional reaction.
class ContactLog : public Component, public IContactListener {
public:
    std::vector<std::string> lines;
    std::vector<std::string>* journal = nullptr;
    std::function<void(Collider&)> onEnter;
    std::vector<Collision> hits;

    void OnTriggerEnter(Collider& other) override {
        Write("enter " + other.Owner().Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Write("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& c) override {
        Write("hit " + c.collider.Owner().Name() + "/" + c.collider.Owner().Tag());
        hits.push_back(c);
    }

private:
    void Write(const std::string& line) {
        lines.push_back(line);
        if (journal)
            journal->push_back(Owner().Name() + ": " + line);
    }
};

/// An engine stepped one physics step per frame, with builders for bodies and colliders.
class PhysicsFixture : public ::testing::Test {
protected:
    Engine engine{11};

    GameObject& Object(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        GameObject& go = engine.CreateObject(name, parent);
        go.GetTransform().SetPosition(position);
        return go;
    }
    /// A dynamic body without gravity unless asked, so plane tests stay on the plane.
    Rigidbody& Body(GameObject& go, bool gravity = false) {
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetUseGravity(gravity);
        return rb;
    }
    SphereCollider& Sphere(GameObject& go, float radius, bool trigger = false) {
        auto& c = go.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        return c;
    }
    CapsuleCollider& Capsule(GameObject& go, float radius, float height) {
        auto& c = go.AddComponent<CapsuleCollider>();
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetCenter({0.0f, height / 2.0f, 0.0f});
        return c;
    }
    BoxCollider& Box(GameObject& go, const glm::vec3& size, bool trigger = false) {
        auto& c = go.AddComponent<BoxCollider>();
        c.SetSize(size);
        c.SetCenter({0.0f, size.y / 2.0f, 0.0f});
        c.SetTrigger(trigger);
        return c;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(GameClock::FIXED_STEP);
    }
    PhysicsWorld& Physics() { return engine.Module<PhysicsWorld>(); }
};

} // namespace wb::test
