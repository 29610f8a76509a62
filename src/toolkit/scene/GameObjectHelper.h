#pragma once
#include "platform/resources/Template.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>

class UIDirectToWorldObject;
class UIFollowToWorldObject;

/// Scene helpers: copies of templates, interface elements tied to world objects, and rectangles of
/// interface elements on the screen (as of the last layout; screen points are pixels from the
/// bottom-left).
struct GameObjectHelper {
    GameObjectHelper() = delete;

    /// Copies `prefab` and makes the copy a child of `root` keeping its world placement; then local
    /// position zero when `zeroPos` and local scale one when `oneScale`. None when the copy fails.
    static wb::GameObject* Instantiate(wb::Engine& engine, const wb::Template& prefab, wb::Transform* root,
                                       bool zeroPos, bool oneScale);

    /// Gives `ui` an arrow pointing at `obj`, seen by the camera on the object tagged
    /// `tagCameraWorld`.
    static UIDirectToWorldObject& DirectUIToObject(wb::GameObject& ui, wb::Transform& obj, glm::vec2 offset,
                                                   const std::string& tagCameraWorld,
                                                   const std::string& tagCameraUI);
    /// The same, aimed at `obj`'s position plus `worldOffset`.
    static UIDirectToWorldObject& ArrowDirectToObjectWithWorldOffset(wb::GameObject& ui, wb::Transform& obj,
                                                                     glm::vec2 offset, glm::vec3 worldOffset,
                                                                     const std::string& tagCameraWorld,
                                                                     const std::string& tagCameraUI);
    /// Makes `ui` follow `obj`'s screen point.
    static UIFollowToWorldObject& FollowUIByObject(wb::GameObject& ui, wb::Transform& obj, glm::vec2 offset,
                                                   const std::string& tagCameraWorld,
                                                   const std::string& tagCameraUI);

    /// (x, y, width, height) from the element's lower-left corner to its upper-right one on the screen.
    [[nodiscard]] static glm::vec4 GetWorldScreenCoordinates(const wb::RectTransform& uiElement);
    [[nodiscard]] static glm::vec4 GeWorldCoordinates(const wb::RectTransform& uiElement) {
        return GetWorldScreenCoordinates(uiElement);
    }
    /// The same rectangle in whole pixels (each part truncated).
    [[nodiscard]] static glm::ivec4 GetScreenCoordinates(const wb::RectTransform& uiElement);
    /// Moves `tr` to world x = `x`, keeping y and z.
    static void SetXForTransform(wb::Transform& tr, float x);
    /// Whether the element's lower-left or upper-right corner lies on the interface's screen, edges
    /// included.
    [[nodiscard]] static bool PointInScreenView(const wb::RectTransform& uiElement);
};
