/*
 * Stateless helpers in three groups. Instantiate copies a template and places it under a parent.
 * The interface helpers add a component to an element and hand it the cameras found by tag
 * together with the object to track. The rectangle helpers read an element's screen corners, using
 * index 0 as the lower-left and index 2 as the upper-right.
 */
#include "toolkit/scene/GameObjectHelper.h"

#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiModule.h"
#include "toolkit/scene/UIDirectToWorldObject.h"
#include "toolkit/scene/UIFollowToWorldObject.h"

namespace {

// Null both when no object has the tag and when the tagged object has no camera, so Setup can
// receive null cameras.
wb::Camera* CameraTagged(const wb::Engine& engine, const std::string& tag) {
    wb::GameObject* o = engine.FindWithTag(tag);
    return o ? o->GetComponent<wb::Camera>() : nullptr;
}

} // namespace

wb::GameObject* GameObjectHelper::Instantiate(wb::Engine& engine, const wb::Template& prefab,
                                              wb::Transform* root, bool zeroPos, bool oneScale) {
    wb::GameObject* copy = engine.Module<wb::Resources>().Instantiate(prefab);
    if (!copy)
        return nullptr;
    wb::Transform& tr = copy->GetTransform();
    // Parenting comes first because the local position and scale set below are relative to the
    // parent. With neither flag set, the copy stays where it was in the world.
    tr.SetParent(root, true);
    if (zeroPos)
        tr.SetLocalPosition(glm::vec3(0.0f));
    if (oneScale)
        tr.SetLocalScale(glm::vec3(1.0f));
    return copy;
}

UIDirectToWorldObject& GameObjectHelper::DirectUIToObject(wb::GameObject& ui, wb::Transform& obj,
                                                          glm::vec2 offset, const std::string& tagCameraWorld,
                                                          const std::string& tagCameraUI) {
    return ArrowDirectToObjectWithWorldOffset(ui, obj, offset, glm::vec3(0.0f), tagCameraWorld, tagCameraUI);
}

UIDirectToWorldObject&
GameObjectHelper::ArrowDirectToObjectWithWorldOffset(wb::GameObject& ui, wb::Transform& obj, glm::vec2 offset,
                                                     glm::vec3 worldOffset, const std::string& tagCameraWorld,
                                                     const std::string& tagCameraUI) {
    auto& arrow = ui.AddComponent<UIDirectToWorldObject>();
    const wb::Engine& engine = ui.GetEngine();
    // The tags are looked up once, here; an object tagged later is not picked up by this arrow.
    arrow.Setup(CameraTagged(engine, tagCameraWorld), CameraTagged(engine, tagCameraUI), &obj, offset,
                worldOffset);
    return arrow;
}

UIFollowToWorldObject& GameObjectHelper::FollowUIByObject(wb::GameObject& ui, wb::Transform& obj,
                                                          glm::vec2 offset, const std::string& tagCameraWorld,
                                                          const std::string& tagCameraUI) {
    auto& follower = ui.AddComponent<UIFollowToWorldObject>();
    const wb::Engine& engine = ui.GetEngine();
    // Same single lookup as for the arrow, but without a world offset.
    follower.Setup(CameraTagged(engine, tagCameraWorld), CameraTagged(engine, tagCameraUI), &obj, offset);
    return follower;
}

glm::vec4 GameObjectHelper::GetWorldScreenCoordinates(const wb::RectTransform& uiElement) {
    const auto corners = uiElement.ScreenCorners();
    // Corners (10, 20) and (110, 70) give (10, 20, 100, 50).
    return {corners[0], corners[2] - corners[0]};
}

glm::ivec4 GameObjectHelper::GetScreenCoordinates(const wb::RectTransform& uiElement) {
    const auto corners = uiElement.ScreenCorners();
    // The size is taken before truncation, so x plus width can fall short of the truncated right
    // edge: from 10.6 to 20.4 gives x 10 and width 9, not 10.
    const glm::vec2 size = corners[2] - corners[0];
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

void GameObjectHelper::SetXForTransform(wb::Transform& tr, float x) {
    // The position is set as a whole, so y and z are read first and written back.
    glm::vec3 p = tr.Position();
    p.x = x;
    tr.SetPosition(p);
}

bool GameObjectHelper::PointInScreenView(const wb::RectTransform& uiElement) {
    const auto& ui = uiElement.GetEngine().Module<wb::UiModule>();
    const glm::vec2 screen(static_cast<float>(ui.ScreenWidth()), static_cast<float>(ui.ScreenHeight()));
    const auto corners = uiElement.ScreenCorners();
    const auto inside = [&](glm::vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
    };
    // One of the two corners is enough, so a partly visible element can count. An element that
    // covers the screen with both corners outside it does not.
    return inside(corners[0]) || inside(corners[2]);
}
