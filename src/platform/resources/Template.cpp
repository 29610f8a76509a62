/*
 * Parses template and scene JSON into a tree of nodes, and builds live objects from that tree as
 * often as needed. Parsing checks everything it can up front, reading each component's fields into
 * a throwaway instance, and gathers errors instead of stopping at the first. Building creates the
 * objects with inactive roots, reads the fields again into the real components, connects
 * references once every object exists, and only then activates the roots. A node made from another
 * template keeps a pointer to it, so both the reference search and the build recurse into that
 * template.
 */
#include "platform/resources/Template.h"

#include "platform/core/Block.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Engine.h"
#include "platform/serialize/JsonFields.h"
#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace wb {

using nlohmann::json;

// One component as written in the data. The fields stay as JSON because every copy built from the
// template reads them anew, and jsonPath lets errors found while building still name their place
// in the file.
struct Template::ComponentData {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    json fields;
    std::string jsonPath;
};

// One object of the tree. The defaults are what a plain object gets for keys its JSON leaves out;
// for a node made from a template, that template's root values replace them first.
struct Template::Node {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentData> components;
    std::vector<std::unique_ptr<Node>> children;
    /// The template this object is a copy of, held by the loader's cache; null for a plain object.
    const Template* made = nullptr;
};

Template::Template(std::string f, bool s, std::vector<std::unique_ptr<Node>> r)
    : file(std::move(f)), scene(s), roots(std::move(r)) {}
Template::~Template() = default;

namespace {

const std::vector<std::string> OBJECT_KEYS = {"name",  "tag",        "active",   "position", "rotation",
                                              "scale", "components", "children", "template"};
// A component's stored JSON is the whole object, these two keys included, so both field reads pass
// them as reserved.
const std::vector<std::string> COMPONENT_KEYS = {"type", "enabled"};

// State for parsing one file. The read methods report a problem and carry on where they can, so
// one pass lists many errors.
struct Parser {
    std::string file;
    LoadErrors& errors;
    bool scene;
    // Reference paths seen while validating, checked once the whole tree is known.
    std::vector<std::pair<std::string, std::string>> refs; // (path, jsonPath)
    std::vector<std::pair<std::string, std::string>>* assets = nullptr;
    const TemplateLoader* loader = nullptr;

    void Error(const std::string& path, const std::string& message) {
        errors.push_back({file, path, message});
    }

    bool ReadVec3(const json& j, const std::string& key, glm::vec3& out, const std::string& path) {
        // The key is tested first because indexing a const json object with a missing key is
        // undefined. On a missing or malformed value `out` stays as it was, so the caller's
        // default or copied value survives.
        if (!j.contains(key))
            return false;
        const json& v = j[key];
        if (!v.is_array() || v.size() != 3 || !JsonFloat(v[0]) || !JsonFloat(v[1]) || !JsonFloat(v[2])) {
            Error(path + "/" + key, "expected [x, y, z], got " + DescribeJson(v));
            return false;
        }
        out = {*JsonFloat(v[0]), *JsonFloat(v[1]), *JsonFloat(v[2])};
        return true;
    }

    void ValidateComponent(Template::ComponentData& data) {
        if (!data.type->create) {
            Error(data.jsonPath + "/type", "type " + data.type->name + " cannot be created from data");
            return;
        }
        // The fields are read into an instance that is attached to no object and dropped at the
        // end, so type errors show up without building anything.
        auto scratch = data.type->create();
        FieldReadContext ctx;
        ctx.file = file;
        ctx.errors = &errors;
        ctx.reservedKeys = COMPONENT_KEYS;
        // The objects do not exist yet, so a reference is only noted here, with its place in the
        // file, and looked up after the whole tree is read.
        ctx.deferRef = [this](const std::string& ref, const FieldInfo&, void*, const std::string& jsonPath) {
            refs.emplace_back(ref, jsonPath);
        };
        if (assets)
            ctx.onAsset = [this](const std::string& asset, const std::string& jsonPath) {
                assets->emplace_back(asset, jsonPath);
            };
        const void* object = data.type->self(*scratch);
        ReadFields(*data.type, data.type->self(*scratch), data.fields, ctx, data.jsonPath);
        // Checks run after the read, so they see the final values, including defaults of fields
        // the data leaves out.
        for (const TypeCheck& check : data.type->checks)
            if (!check.holds(object))
                Error(data.jsonPath + "/" + check.field, check.message);
    }

    // Returns null only when the value is not an object. Other mistakes are reported and the node
    // is kept with its default or copied values.
    std::unique_ptr<Template::Node> ReadNode(const json& j, const std::string& path) {
        if (!j.is_object()) {
            Error(path, "expected an object, got " + DescribeJson(j));
            return nullptr;
        }
        auto node = std::make_unique<Template::Node>();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(OBJECT_KEYS.begin(), OBJECT_KEYS.end(), it.key()) == OBJECT_KEYS.end())
                Error(path + "/" + it.key(), "unknown key of an object");
        // This must come before the other keys: it fills the node from the template's root, and
        // whatever the object states itself then overrides that. An object with only "template"
        // and "position" keeps the template's name, tag, rotation and scale.
        if (j.contains("template"))
            ReadMadeFrom(j["template"], path + "/template", *node);
        if (j.contains("name") && j["name"].is_string())
            node->name = j["name"].get<std::string>();
        else if (!node->made || j.contains("name"))
            Error(path + "/name", "expected the object's name as a string");
        if (j.contains("tag")) {
            if (j["tag"].is_string())
                node->tag = j["tag"].get<std::string>();
            else
                Error(path + "/tag", "expected a string");
        }
        if (j.contains("active")) {
            if (j["active"].is_boolean())
                node->active = j["active"].get<bool>();
            else
                Error(path + "/active", "expected true or false");
        }
        ReadVec3(j, "position", node->position, path);
        // Left unset on purpose of the next test: it is read only when ReadVec3 has filled it.
        glm::vec3 euler;
        if (ReadVec3(j, "rotation", euler, path))
            node->rotation = math::Euler(euler);
        ReadVec3(j, "scale", node->scale, path);

        if (j.contains("components")) {
            const json& list = j["components"];
            if (!list.is_array())
                Error(path + "/components", "expected a list of components");
            else
                for (std::size_t i = 0; i < list.size(); ++i)
                    ReadComponent(list[i], path + "/components/" + std::to_string(i), *node);
        }
        if (j.contains("children")) {
            const json& list = j["children"];
            if (!list.is_array())
                Error(path + "/children", "expected a list of objects");
            else
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (auto child = ReadNode(list[i], path + "/children/" + std::to_string(i)))
                        node->children.push_back(std::move(child));
        }
        return node;
    }

    /// Starts the object as a copy of the named template's root: its name, tag, active flag and pose.
    void ReadMadeFrom(const json& j, const std::string& path, Template::Node& node) {
        if (!j.is_string()) {
            Error(path, "expected the asset path of a template");
            return;
        }
        // The pointer may be null, or the function it points to may be empty; either way there is
        // nothing to ask for templates.
        if (!loader || !*loader) {
            Error(path, "objects cannot be made from templates here");
            return;
        }
        std::string error;
        const Template* made = (*loader)(j.get<std::string>(), error);
        // A template without roots is refused too, since its first root is read just below.
        if (!made || made->Roots().empty()) {
            Error(path,
                  error.empty() ? "the template \"" + j.get<std::string>() + "\" cannot be loaded" : error);
            return;
        }
        const Template::Node& root = *made->Roots().front();
        // Only the root's own values are copied. Its components and children stay in the other
        // template and are reached through this pointer, so that template has to outlive this
        // node.
        node.made = made;
        node.name = root.name;
        node.tag = root.tag;
        node.active = root.active;
        node.position = root.position;
        node.rotation = root.rotation;
        node.scale = root.scale;
    }

    void ReadComponent(const json& j, const std::string& path, Template::Node& node) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Error(path, "expected a component object with a \"type\" name");
            return;
        }
        const std::string typeName = j["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (!type || !type->self) {
            Error(path + "/type", "unknown component type \"" + typeName + "\"");
            return;
        }
        Template::ComponentData data;
        data.type = type;
        // Copied because the parsed document is gone once ParseTemplateFile returns, while the
        // template needs the fields for each later build.
        data.fields = j;
        data.jsonPath = path;
        if (j.contains("enabled")) {
            if (j["enabled"].is_boolean())
                data.enabled = j["enabled"].get<bool>();
            else
                Error(path + "/enabled", "expected true or false");
        }
        ValidateComponent(data);
        node.components.push_back(std::move(data));
    }
};

// Declared early because the two searches call each other, one step down the path each time.
const Template::Node* FindNode(const std::vector<std::unique_ptr<Template::Node>>& nodes,
                               const std::string& path);

/// Below `node`: the children of the template it is made from come first, then its own.
const Template::Node* FindBelow(const Template::Node& node, const std::string& path) {
    // If the path is not found in the made-from template, the node's own added children are tried.
    if (node.made && !node.made->Roots().empty())
        if (const Template::Node* found = FindNode(node.made->Roots().front()->children, path))
            return found;
    return FindNode(node.children, path);
}

// Matches one name per level: "Rig/Hand/Gun" looks for "Rig" here and passes "Hand/Gun" down. The
// first sibling with the name decides; if the rest of the path is not below it, later siblings of
// the same name are not tried.
const Template::Node* FindNode(const std::vector<std::unique_ptr<Template::Node>>& nodes,
                               const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (auto& n : nodes)
        if (n->name == head)
            return slash == std::string::npos ? n.get() : FindBelow(*n, path.substr(slash + 1));
    return nullptr;
}

/// References in a template are paths below its root ("." is the root); in a scene they start with a root's
/// name.
template <class Roots, class Find>
auto ResolveRef(const Roots& roots, bool scene, const std::string& path, Find find) {
    using Result = decltype(find(roots, path));
    // Without roots there is nothing to point at, and front() below needs at least one; an empty
    // result is a null pointer.
    if (roots.empty())
        return Result{};
    if (scene)
        return find(roots, path);
    if (path.empty() || path == ".")
        return Result(&*roots.front());
    return find(*roots.front(), path);
}

bool IsSceneFile(const json& j) {
    return j.is_object() && j.contains("objects");
}

} // namespace

// Returns null when the text is not valid JSON, when a scene has no "objects" list, or when a
// template's top value is not an object. Other errors, broken references among them, are added to
// `errors` and the template is still returned.
std::unique_ptr<Template> ParseTemplateFile(const std::string& text, const std::string& file, bool scene,
                                            LoadErrors& errors,
                                            std::vector<std::pair<std::string, std::string>>* assets,
                                            const TemplateLoader& loader) {
    auto parsed = ParseJson(text, file, errors);
    if (!parsed)
        return nullptr;
    const json& j = *parsed;
    Parser parser{file, errors, scene, {}, assets, &loader};
    std::vector<std::unique_ptr<Template::Node>> roots;
    if (scene) {
        if (!IsSceneFile(j) || !j["objects"].is_array()) {
            errors.push_back({file, "", "expected a scene: an object with an \"objects\" list"});
            return nullptr;
        }
        for (std::size_t i = 0; i < j["objects"].size(); ++i)
            if (auto node = parser.ReadNode(j["objects"][i], "/objects/" + std::to_string(i)))
                roots.push_back(std::move(node));
    } else if (auto node = parser.ReadNode(j, "")) {
        roots.push_back(std::move(node));
    } else {
        return nullptr;
    }
    // Done after the whole tree is read, because a reference may name an object that comes later
    // in the file.
    for (auto& [ref, jsonPath] : parser.refs) {
        // The part after '#' names a component and is not checked here, only when building.
        // "Rig/Hand#Weapon" is searched as "Rig/Hand"; without a '#', find gives npos and the
        // whole string is used.
        const std::string objectPath = ref.substr(0, ref.find('#'));
        const Template::Node* target =
            ResolveRef(roots, scene, objectPath, [](auto& where, const std::string& p) {
                // ResolveRef calls this with either the list of roots or a single node, so the
                // search is chosen at compile time by the type it gets.
                if constexpr (std::is_same_v<std::decay_t<decltype(where)>, Template::Node>)
                    return FindBelow(where, p);
                else
                    return FindNode(where, p);
            });
        if (!target)
            errors.push_back({file, jsonPath, "no object at \"" + objectPath + "\" in this file"});
    }
    return std::make_unique<Template>(file, scene, std::move(roots));
}

namespace {

// A reference met while building: which field wants it and the address to write to. The address
// lies in a component already attached to the copy, so it has to stay alive until BuildRoots has
// gone through the list.
struct PendingRef {
    std::string path;
    const FieldInfo* field;
    void* address;
    std::string jsonPath;
};

// Declared early because a node made from a template builds that template through this function,
// which in turn builds nodes.
std::vector<GameObject*> BuildRoots(Engine& engine, const Template& source, Transform* parent,
                                    LoadErrors& errors, const glm::vec3* position, const glm::quat* rotation);

/// A copy of the template the node is made from, hidden, with the template's references resolved.
GameObject& BuildMade(Engine& engine, const Template::Node& node, Transform* parent, LoadErrors& errors) {
    // The nested call keeps its own reference list, so paths in the inner template are resolved
    // against its own root, not the outer one. No pose is passed, as BuildNode sets it right
    // after.
    const std::vector<GameObject*> built = BuildRoots(engine, *node.made, parent, errors, nullptr, nullptr);
    // Callers need an object to work on, so an empty template gives a bare inactive one with the
    // node's name.
    if (built.empty())
        return engine.CreateObject(node.name, parent, false);
    built.front()->SetName(node.name);
    return *built.front();
}

// Builds one object with its components and, recursively, its children. `hidden` is true only for
// roots; children get their own active flag at once. References are added to `refs` for the caller
// to resolve.
GameObject& BuildNode(Engine& engine, const std::string& file, const Template::Node& node, Transform* parent,
                      bool hidden, std::vector<PendingRef>& refs, LoadErrors& errors) {
    GameObject& go = node.made ? BuildMade(engine, node, parent, errors)
                               : engine.CreateObject(node.name, parent, hidden ? false : node.active);
    // BuildMade leaves its object inactive, so a child has its flag applied here, while a hidden
    // root waits for BuildFromTemplate.
    if (node.made && !hidden)
        go.SetActive(node.active);
    go.SetTag(node.tag);
    Transform& t = go.GetTransform();
    // For a node made from a template these values began as that template's pose, so writing them
    // changes only what the object overrides.
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    for (const auto& data : node.components) {
        // A made object already has the template's components from the nested build; these are
        // added to them.
        Component& c = go.Attach(data.type->create());
        FieldReadContext ctx;
        ctx.file = file;
        ctx.errors = &errors;
        ctx.reservedKeys = COMPONENT_KEYS;
        // The target may not be built yet, so the field's address is kept and filled in later by
        // BuildRoots.
        ctx.deferRef = [&refs](const std::string& ref, const FieldInfo& f, void* addr,
                               const std::string& jsonPath) {
            refs.push_back({ref, &f, addr, jsonPath});
        };
        ReadFields(*data.type, data.type->self(c), data.fields, ctx, data.jsonPath);
        if (!data.enabled)
            c.SetEnabled(false);
    }
    // Children from a made template were attached during the nested build, so the node's own come
    // after them.
    for (const auto& child : node.children)
        BuildNode(engine, file, *child, &t, false, refs, errors);
    return go;
}

/// "Path/To/Object#TypeName" picks one component of the object by its registered type name.
std::pair<std::string, std::string> SplitRef(const std::string& ref) {
    // "Rig/Hand#Weapon" gives {"Rig/Hand", "Weapon"}. "#Weapon" gives an empty path, which in a
    // template means the root.
    const auto hash = ref.find('#');
    if (hash == std::string::npos)
        return {ref, ""};
    return {ref.substr(0, hash), ref.substr(hash + 1)};
}

// Scene references start with a root's name: that is matched here, and the remainder is left to
// the transform's own search. As in FindNode, the first root with the name decides.
GameObject* FindBuilt(const std::vector<GameObject*>& roots, const std::string& path) {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* r : roots)
        if (r->Name() == head) {
            if (slash == std::string::npos)
                return r;
            Transform* t = r->GetTransform().Find(path.substr(slash + 1));
            return t ? &t->Owner() : nullptr;
        }
    return nullptr;
}

/// Builds the roots hidden and resolves the references; the caller shows them.
std::vector<GameObject*> BuildRoots(Engine& engine, const Template& source, Transform* parent,
                                    LoadErrors& errors, const glm::vec3* position,
                                    const glm::quat* rotation) {
    std::vector<PendingRef> refs;
    std::vector<GameObject*> built;
    const bool scene = source.IsScene();
    for (const auto& root : source.Roots()) {
        GameObject& go = BuildNode(engine, source.File(), *root, parent, true, refs, errors);
        // The pose replaces the one from the template after the node is built, for each root;
        // scale keeps the template's value.
        if (position)
            go.GetTransform().SetPosition(*position);
        if (rotation)
            go.GetTransform().SetRotation(*rotation);
        built.push_back(&go);
    }
    // Every object of this template exists by now and the roots are still inactive, so references
    // can point forward or backward and are set before the roots are shown.
    for (const PendingRef& ref : refs) {
        const auto [objectPath, typeName] = SplitRef(ref.path);
        GameObject* target = nullptr;
        // An empty list also goes this way, where the search simply finds nothing, so front()
        // below is not called on it.
        if (scene || built.empty())
            target = FindBuilt(built, objectPath);
        else if (objectPath.empty() || objectPath == ".")
            target = built.front();
        else if (Transform* t = built.front()->GetTransform().Find(objectPath))
            target = &t->Owner();
        if (!target) {
            errors.push_back(
                {source.File(), ref.jsonPath, "no object at \"" + objectPath + "\" in this file"});
            // A failed reference costs only that field; the others are still connected and the
            // objects are still built.
            continue;
        }
        if (!typeName.empty()) {
            Component* chosen = nullptr;
            // The registered name must match exactly. There is no early exit, so with several
            // components of that type the last one is taken.
            for (auto& c : target->Components())
                if (const TypeInfo* t = TypeRegistry::Global().OfComponent(*c); t && t->name == typeName)
                    chosen = c.get();
            // The field may not take a single component at all, or may reject this one's type;
            // both end in the same error.
            if (!chosen || !ref.field->assignComponent || !ref.field->assignComponent(ref.address, chosen))
                errors.push_back(
                    {source.File(), ref.jsonPath,
                     "object \"" + objectPath + "\" has no " + typeName + " of the referenced type"});
            continue;
        }
        // With no type named, the field's own setter picks what it needs from the object and
        // returns false if nothing fits.
        if (!ref.field->assignRef(ref.address, target))
            errors.push_back({source.File(), ref.jsonPath,
                              "object \"" + ref.path + "\" has no component of the referenced type"});
    }
    return built;
}

} // namespace

GameObject* BuildFromTemplate(Engine& engine, const Template& source, Transform* parent, LoadErrors& errors,
                              const glm::vec3* position, const glm::quat* rotation) {
    // Declared outside the inner scope so the fill ends before the objects are shown.
    std::vector<GameObject*> built;
    {
        // Only the building: the callbacks of showing it may make things that live apart. A scene's
        // objects stay apart too: one kept across loads would hold the whole scene's memory.
        std::optional<Block::Fill> fill;
        if (!source.IsScene())
            fill.emplace(source.CopyBytes());
        built = BuildRoots(engine, source, parent, errors, position, rotation);
    }
    // BuildRoots adds exactly one object per root in the same order, so index i means the same
    // object in both lists. Activation comes last, when all fields and references have been
    // handled.
    for (std::size_t i = 0; i < built.size(); ++i)
        built[i]->SetActive(source.Roots()[i]->active);
    // A scene with several roots still returns only the first.
    return built.empty() ? nullptr : built.front();
}

} // namespace wb
