/*
 * Turns asset paths into parsed templates and scenes, and those into live objects. Reading goes
 * through one path that resolves the file inside the assets folder, parses it and collects errors;
 * templates are then cached by path, while a scene is parsed anew for each load. Objects made from
 * other templates come back into the same cache through the nested loader, with a stack of paths
 * being read to stop cycles.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Log.h"
#include "platform/serialize/JsonFile.h"

#include <algorithm>

namespace wb {

Resources::Resources(Engine& e) : engine(e) {
    // The name is swapped out before loading, so a LoadScene call made while the new scene is
    // being built stays pending for the next frame end instead of being lost. An empty name means
    // nothing is pending.
    hook = engine.AddHook(Phase::FrameEnd, 0, [this] {
        if (pendingScene.empty())
            return;
        std::string name;
        name.swap(pendingScene);
        LoadSceneNow(name);
    });
}

Resources::~Resources() {
    engine.RemoveHook(hook);
}

void Resources::SetAssets(AssetFolder folder) {
    // Cache keys are paths relative to the folder, so entries from the old folder could answer for
    // different files in the new one.
    assets = std::move(folder);
    cache.clear();
}

void Resources::Report(const LoadErrors& errors) {
    for (const LoadError& e : errors)
        log::Error(e.ToString());
}

std::unique_ptr<Template> Resources::Read(const std::string& assetPath, bool scene, LoadErrors& errors,
                                          std::vector<std::pair<std::string, std::string>>* assetRefs) {
    const auto file = assets.Resolve(assetPath + ".json");
    if (!file) {
        errors.push_back({assetPath, "", "not a path inside the assets folder"});
        return nullptr;
    }
    const auto text = ReadJsonText(*file, errors);
    if (!text)
        return nullptr;
    // The path is on the stack only while parsing, which is when the nested loader can be called:
    // if A names B and B names A, the second request for A finds it here and fails instead of
    // recursing forever.
    reading.push_back(assetPath);
    auto parsed = ParseTemplateFile(*text, file->string(), scene, errors, assetRefs, NestedLoader());
    reading.pop_back();
    return parsed;
}

TemplateLoader Resources::NestedLoader() {
    return [this](const std::string& path, std::string& error) -> const Template* {
        if (std::find(reading.begin(), reading.end(), path) != reading.end()) {
            error = "the template \"" + path + "\" is made from itself";
            return nullptr;
        }
        const Template* t = LoadTemplate(path);
        if (!t)
            error = "the template \"" + path + "\" cannot be loaded";
        return t;
    };
}

const Template* Resources::LoadTemplate(const std::string& path) {
    if (auto it = cache.find(path); it != cache.end())
        return it->second.get();
    LoadErrors errors;
    auto t = Read(path, false, errors);
    Report(errors);
    // A file that cannot be read is not cached, so a fixed file is picked up on the next try.
    if (!t)
        return nullptr;
    // Nested templates may have been added to the cache during Read, so the earlier lookup is not
    // reused. The map owns templates by pointer, so growing it does not move them.
    return cache.emplace(path, std::move(t)).first->second.get();
}

LoadErrors Resources::Validate(const std::string& assetPath, bool scene) {
    LoadErrors errors;
    std::vector<std::pair<std::string, std::string>> named;
    // Only assets named by this file are collected; a nested template is loaded without the list
    // and logs its own problems.
    Read(assetPath, scene, errors, &named);
    const std::string file = (assets.Root() / (assetPath + ".json")).string();
    for (const auto& [asset, jsonPath] : named) {
        // "prefabs/Zombie1" is checked as prefabs/Zombie1.json, while a name with an extension is
        // checked as it stands.
        const bool isTemplate = std::filesystem::path(asset).extension().empty();
        const auto target = assets.Resolve(isTemplate ? asset + ".json" : asset);
        if (!target)
            errors.push_back({file, jsonPath, "\"" + asset + "\" is not a path inside the assets folder"});
        else if (std::error_code ec; !std::filesystem::exists(*target, ec))
            errors.push_back({file, jsonPath, "names \"" + asset + "\", which does not exist"});
        else if (!std::filesystem::is_regular_file(*target, ec))
            errors.push_back({file, jsonPath, "names \"" + asset + "\", which is not a file"});
    }
    return errors;
}

GameObject* Resources::Instantiate(const Template& source, Transform* parent) {
    LoadErrors errors;
    GameObject* go = BuildFromTemplate(engine, source, parent, errors);
    Report(errors);
    return go;
}

GameObject* Resources::Instantiate(const Template& source, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent) {
    LoadErrors errors;
    GameObject* go = BuildFromTemplate(engine, source, parent, errors, &position, &rotation);
    Report(errors);
    return go;
}

void Resources::LoadScene(const std::string& name) {
    // A second call in the same frame replaces the first.
    pendingScene = name;
}

bool Resources::LoadSceneNow(const std::string& name) {
    LoadErrors errors;
    // The file is parsed before anything is destroyed, so a scene that cannot be read leaves the
    // current one running.
    auto scene = Read("scenes/" + name, true, errors);
    Report(errors);
    if (!scene)
        return false;
    engine.DestroySceneObjects();
    activeScene = name;
    // A separate list, because the parse errors have already been logged.
    LoadErrors buildErrors;
    BuildFromTemplate(engine, *scene, nullptr, buildErrors);
    Report(buildErrors);
    return true;
}

const Template* TemplateRef::Get(Engine& engine) const {
    if (path.empty())
        return nullptr;
    // A failed load leaves the pointer null, so the next call tries again; changing the path also
    // forces a new lookup.
    if (!cached || cachedPath != path) {
        cached = engine.Module<Resources>().LoadTemplate(path);
        cachedPath = path;
    }
    return cached;
}

} // namespace wb
