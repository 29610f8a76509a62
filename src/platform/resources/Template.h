#pragma once
#include "platform/serialize/LoadError.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace wb {

/// A parsed, validated tree of objects from a template or scene file, ready to be copied into the
/// scene any number of times.
class Template {
public:
    struct ComponentData;
    struct Node;

    Template(std::string file, bool scene, std::vector<std::unique_ptr<Node>> roots);
    ~Template();

    [[nodiscard]] const std::string& File() const { return file; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// Scenes hold several roots and their references start with a root's name.
    [[nodiscard]] bool IsScene() const { return scene; }

private:
    std::string file;
    bool scene;
    std::vector<std::unique_ptr<Node>> roots;
};

/// Reads a template file (one root object) or a scene file ({"objects": [...]}) into a Template.
/// Every problem is appended to `errors`; a template with errors is still returned when its shape
/// allows, so that a scene with one bad component loads the rest.
/// Asset paths named by fields are appended to `assets` (path, JSON path) when it is given.
std::unique_ptr<Template>
ParseTemplateFile(const std::string& text, const std::string& file, bool scene, LoadErrors& errors,
                  std::vector<std::pair<std::string, std::string>>* assets = nullptr);

/// Builds copies of the template's roots under `parent`; returns the first root.
/// Each root is built hidden, filled, its references resolved, then shown as its file says.
GameObject* BuildFromTemplate(Engine& engine, const Template& source, Transform* parent, LoadErrors& errors,
                              const glm::vec3* position = nullptr, const glm::quat* rotation = nullptr);

} // namespace wb
