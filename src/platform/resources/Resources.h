#pragma once
#include "platform/resources/AssetFolder.h"
#include "platform/resources/Template.h"
#include "platform/scene/Engine.h"
#include "platform/serialize/TypeRegistry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace wb {

/// Templates and scenes of one engine: loaded by path, cached, copied into the scene.
/// Load problems are logged as errors naming file and JSON path; the caller gets nothing and carries on.
class Resources : public EngineModule {
public:
    explicit Resources(Engine& engine);

    void SetAssets(AssetFolder folder);
    [[nodiscard]] const AssetFolder& Assets() const { return assets; }

    /// A template by asset path without extension ("prefabs/Zombie1" → prefabs/Zombie1.json); cached.
    const Template* LoadTemplate(const std::string& path);
    /// A template by resource path ("UIPopups/LevelUpPopup" → Resources/UIPopups/LevelUpPopup.json).
    const Template* Load(const std::string& resourcePath) {
        return LoadTemplate("Resources/" + resourcePath);
    }

    /// Copies `source` under `parent` (at its own pose, or at `position`/`rotation` in world space).
    GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

    /// Loads the scene "scenes/<name>.json" at the end of this frame: every object not marked to
    /// survive scene loads is destroyed, then the scene's objects are built.
    void LoadScene(const std::string& name);
    /// Loads now (start-up and tests). False when the file could not be read.
    bool LoadSceneNow(const std::string& name);
    [[nodiscard]] const std::string& ActiveScene() const { return activeScene; }

    /// Parses a template or scene file without building it, for the data checker: its shape, field
    /// types, references, and that every asset it names exists (a path without an extension names a
    /// template, "<path>.json").
    LoadErrors Validate(const std::string& assetPath, bool scene);

    ~Resources() override;

private:
    std::unique_ptr<Template> Read(const std::string& assetPath, bool scene, LoadErrors& errors,
                                   std::vector<std::pair<std::string, std::string>>* assetRefs = nullptr);
    static void Report(const LoadErrors& errors);

    Engine& engine;
    AssetFolder assets;
    /// The loader for objects made from templates: cached templates, and an error for a template
    /// that (through others) is made from itself.
    [[nodiscard]] TemplateLoader NestedLoader();

    std::unordered_map<std::string, std::unique_ptr<Template>> cache;
    /// Templates being read now, outermost first.
    std::vector<std::string> reading;
    std::string pendingScene;
    std::string activeScene;
    int hook = 0;
};

/// A field that names a template; resolved through the engine's Resources on first use.
struct TemplateRef : AssetPath {
    [[nodiscard]] const Template* Get(Engine& engine) const;

private:
    mutable const Template* cached = nullptr;
    mutable std::string cachedPath;
};

} // namespace wb
