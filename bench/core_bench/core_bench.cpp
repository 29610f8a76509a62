// Costs of the scene layer: copying templates and running frames over many components.
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"

#include <benchmark/benchmark.h>

namespace wb {
namespace {

// Minimal per-frame work, so the timings mostly show the engine's own cost around it. At the
// default speed a frame of 1/60 s adds 90 / 60 = 1.5 to the angle.
class Spinner : public Component {
public:
    float angle = 0.0f;
    float speed = 90.0f;

protected:
    void Update() override { angle += speed * Clock().deltaTime; }
};

// Must run before the template is parsed, since the JSON names the type and its fields as strings.
// The benchmark library may call a benchmark function several times, so this can run repeatedly in
// one process.
void Register() {
    TypeRegistry::Global()
        .Component<Spinner>("Spinner")
        .Field("angle", &Spinner::angle)
        .Field("speed", &Spinner::speed);
}

// A zombie-like template: a root with four children, components on three of them.
const char* FIVE_OBJECTS = R"({
  "name": "Zombie", "tag": "Enemy",
  "components": [{"type": "Spinner", "speed": 30}],
  "children": [
    {"name": "Model", "children": [
      {"name": "LegL", "components": [{"type": "Spinner"}]},
      {"name": "LegR", "components": [{"type": "Spinner"}]}]},
    {"name": "Shadow"}]
})";

void BM_TemplateCopyAndDestroy1000(benchmark::State& state) {
    Register();
    LoadErrors errors;
    auto tpl = ParseTemplateFile(FIVE_OBJECTS, "zombie.json", false, errors);
    Engine engine(1);
    std::vector<GameObject*> copies;
    // Reserved once: clear() keeps the capacity, so the timed loop never reallocates.
    copies.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            copies.push_back(BuildFromTemplate(engine, *tpl, nullptr, errors));
        for (GameObject* go : copies)
            engine.Destroy(*go);
        // The pointers are dropped before the frame that ends their objects' lives.
        copies.clear();
        engine.Frame(0.0f); // tears the copies down
    }
    // An item is one whole copy of five objects, so an iteration builds 5,000 objects.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TemplateCopyAndDestroy1000)->Unit(benchmark::kMillisecond);

void BM_FrameOver10000Components(benchmark::State& state) {
    Engine engine(1);
    for (int i = 0; i < 10000; ++i)
        engine.CreateObject("spinner").AddComponent<Spinner>();
    // Keeps any first-frame work for the new components out of the timing.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOver10000Components)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wb

BENCHMARK_MAIN();
