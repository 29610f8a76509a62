// Long headless play by the bot with designer data that keeps the crowd coming: the enemies strike for
// nothing, so the hero stands while waves keep coming and dying; a battle that ends (the bosses beaten)
// is followed by the next in a fresh game scene. Memory is printed every game minute; after the warm-up
// it must stay flat. WB_SOAK_MINUTES sets the length (default 30).
#include "app/Autoplay.h"
#include "app/BattleReport.h"
#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/resources/AssetFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_MINUTE = 60 * 60;
// The crowd grows until the tenth wave, about the sixth game minute.
constexpr int WARM_UP_MINUTES = 10;

/// Resident memory of this process in megabytes.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A copy of the shipped assets whose enemies deal no damage.
std::filesystem::path HarmlessEnemies(const std::filesystem::path& folder) {
    const auto shipped = wb::AssetFolder::Locate(std::filesystem::read_symlink("/proc/self/exe"));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(shipped, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "data" / "enemies.json";
    nlohmann::json enemies = nlohmann::json::parse(std::ifstream(file));
    for (auto& enemy : enemies["enemies"])
        enemy["Damage"] = 0;
    std::ofstream(file) << enemies.dump(2);
    return folder;
}

void Soak(benchmark::State& state) {
    const char* env = std::getenv("WB_SOAK_MINUTES");
    const int minutes = env ? std::max(1, std::atoi(env)) : 30;
    const auto assets = HarmlessEnemies(std::filesystem::temp_directory_path() /
                                        ("wavebreak-soak-" + std::to_string(::getpid())));
    wb::log::SetConsoleLevel(wb::log::Level::Error);
    wb::app::RegisterAllTypes();
    double warm = 0.0, last = 0.0, highest = 0.0;
    for (auto _ : state) {
        // Battle after battle in one process, as a long session plays them, each in a fresh game scene.
        int minute = 0, battles = 0;
        while (minute < minutes) {
            wb::Engine engine(static_cast<std::uint64_t>(++battles));
            wb::app::Options options;
            options.headless = true;
            options.battle = true;
            options.autoplay = true;
            options.scene = "game";
            if (!wb::app::StartGame(engine, options, assets)) {
                state.SkipWithError("the game scene cannot be started");
                break;
            }
            wb::app::BattleSession battle(engine);
            while (minute < minutes && !battle.Finished()) {
                for (int f = 0; f < FRAMES_PER_MINUTE && !battle.Finished(); ++f)
                    battle.RunFrame(FRAME);
                last = ResidentMegabytes();
                if (++minute == WARM_UP_MINUTES)
                    warm = last;
                if (minute >= WARM_UP_MINUTES)
                    highest = std::max(highest, last);
                const auto report = battle.Report();
                std::printf(
                    "minute %3d: %7.1f MB resident, battle %d, wave %d, %d kills, %d enemies alive at most\n",
                    minute, last, battles, report.wave + 1, report.kills, report.mostEnemiesAlive);
                std::fflush(stdout);
            }
        }
        state.counters["battles"] = battles;
    }
    std::filesystem::remove_all(assets);
    state.counters["resident_after_warm_up_mb"] = warm;
    state.counters["resident_at_end_mb"] = last;
    state.counters["growth_after_warm_up_mb"] = highest - warm;
}

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
