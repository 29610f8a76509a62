#include "app/DataCheck.h"

#include "app/Game.h"
#include "base/Constants.h"
#include "data/GameDataCheck.h"
#include "data/PlayerLogic.h"
#include "enemies/EnemyGeneratorSystem.h"
#include "platform/anim/ControllerLoader.h"
#include "platform/render/MeshFile.h"
#include "platform/resources/Resources.h"
#include "services/ads/AdsSettings.h"

#include <algorithm>

namespace wb::app {

namespace {

/// The template files below `folder` as asset paths without extension, sorted for a stable report.
std::vector<std::string> TemplatesIn(const std::filesystem::path& assets, const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const auto root = assets / folder;
    if (!std::filesystem::is_directory(root, ec))
        return out;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            out.push_back(std::filesystem::relative(it->path(), assets).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

/// The figures' mesh files below the assets. The game reads one only when a figure first shows it, then
/// leaves that part undrawn with a warning, so a damaged file is easy to miss in play.
std::vector<std::string> BrokenMeshFiles(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(assets, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".mesh")
            continue;
        render::MeshData mesh;
        std::string error;
        if (!render::LoadMeshFile(it->path(), mesh, error))
            problems.push_back(std::move(error));
    }
    std::sort(problems.begin(), problems.end());
    return problems;
}

/// Files the game opens by name: the start and game scenes and the popups it opens by resource path. A
/// missing one is found only when the game needs it, so the check names them all.
std::vector<std::string> MissingNamedFiles(const std::filesystem::path& assets) {
    const std::string named[] = {std::string("scenes/") + START_SCENE + ".json",
                                 "scenes/" + std::string(Constants::SCENE_GAME) + ".json",
                                 std::string("Resources/") + PlayerLogic::LEVEL_UP_POPUP + ".json",
                                 std::string("Resources/") + PlayerLogic::BOSS_FIGHT_POPUP + ".json",
                                 std::string("Resources/") + EnemyGeneratorSystem::WAVE_TITLE_POPUP +
                                     ".json"};
    std::vector<std::string> problems;
    for (const std::string& path : named) {
        std::error_code ec;
        const auto file = assets / path;
        if (!std::filesystem::exists(file, ec))
            problems.push_back(file.string() + ": missing, and the game opens it");
        else if (!std::filesystem::is_regular_file(file, ec))
            problems.push_back(file.string() + ": not a file, and the game opens it");
    }
    return problems;
}

} // namespace

std::vector<std::string> CheckAllData(const std::filesystem::path& assets) {
    std::vector<std::string> problems = CheckGameData(assets);
    for (std::string& line : MissingNamedFiles(assets))
        problems.push_back(std::move(line));
    for (std::string& line : BrokenMeshFiles(assets))
        problems.push_back(std::move(line));
    Engine engine(1);
    auto& resources = engine.Module<Resources>();
    resources.SetAssets(AssetFolder(assets));
    for (const auto& [folder, scene] : {std::pair{"scenes", true}, {"prefabs", false}, {"Resources", false}})
        for (const std::string& path : TemplatesIn(assets, folder))
            for (const LoadError& e : resources.Validate(path, scene))
                problems.push_back(e.ToString());
    LoadErrors adsErrors;
    LoadAdsSettings(assets / "data" / "ads.json", adsErrors);
    for (const LoadError& e : adsErrors)
        problems.push_back(e.ToString());
    for (const std::string& path : TemplatesIn(assets, "controllers")) {
        LoadErrors errors;
        LoadAnimatorController(assets / (path + ".json"), errors);
        for (const LoadError& e : errors)
            problems.push_back(e.ToString());
    }
    return problems;
}

} // namespace wb::app
