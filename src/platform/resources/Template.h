#pragma once
#include "platform/serialize/LoadError.h"
#include "platform/serialize/TypeRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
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
    /// The bytes the last copy's block took, so that the next copy lies in one run.
    [[nodiscard]] std::size_t& CopyBytes() const { return copyBytes; }

private:
    std::string file;
    bool scene;
    mutable std::size_t copyBytes = 0;
    std::vector<std::unique_ptr<Node>> roots;
};

/// Gives the template at an asset path for an object made from it, or null with `error` set.
using TemplateLoader = std::function<const Template*(const std::string& assetPath, std::string& error)>;

/// Reads a template file (one root object) or a scene file ({"objects": [...]}) into a Template.
/// Every problem is appended to `errors`; a template with errors is still returned when its shape
/// allows, so that a scene with one bad component loads the rest.
/// Asset paths named by fields are appended to `assets` (path, JSON path) when it is given.
///
/// An object may be made from another template: `{"template": "prefabs/ui/Settings"}` builds a copy
/// of it there, whose own references stay within it. The object's name, tag, active flag and pose
/// replace the template root's when given; its components and children are added after the
/// template's, and references of this file reach into the copy by path. `loader` finds the templates;
/// without one, the key is an error.
std::unique_ptr<Template>
ParseTemplateFile(const std::string& text, const std::string& file, bool scene, LoadErrors& errors,
                  std::vector<std::pair<std::string, std::string>>* assets = nullptr,
                  const TemplateLoader& loader = {});

/// Builds copies of the template's roots under `parent`; returns the first root.
/// Each root is built hidden, filled, its references resolved, then shown as its file says.
/// A template's copy (not a scene's) has its objects, components and life flags in one block of
/// memory.
GameObject* BuildFromTemplate(Engine& engine, const Template& source, Transform* parent, LoadErrors& errors,
                              const glm::vec3* position = nullptr, const glm::quat* rotation = nullptr);

} // namespace wb
