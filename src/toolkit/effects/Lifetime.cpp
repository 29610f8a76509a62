#include "toolkit/effects/Lifetime.h"

#include "platform/ecs/EcsConversion.h"
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"

#include <map>

namespace {

/// The names of the kept objects, for the life of the engine (the program run).
class KeptNames : public wb::EngineModule {
public:
    explicit KeptNames(wb::Engine&) {}
    std::map<std::string, int> dicts;
};

} // namespace

void DestroyTimer::Start() {
    GetEngine().Module<wb::Routines>().Invoke(*this, DESTROY_ME_AFTER_TIME, destroyAfter);
}

void DestroyTimer::DestroyMeAfterTime() {
    // An object converted into an entity takes its entity along, so no record outlives its object.
    if (auto* conversion = GetEngine().FindModule<wb::EcsConversion>()) {
        wb::MapObjToEnt& map = conversion->Map();
        if (map.ContainsKey(&Owner())) {
            map.Get(&Owner()).Destroy();
            map.Remove(&Owner());
        }
    }
    GetEngine().Destroy(Owner());
}

void DestroyObject::OnDo() {
    if (wb::GameObject* object = target.Get())
        GetEngine().Destroy(*object);
    target.Reset();
}

void DontDestroyObject::OnCreated() {
    if (!ImSingleton)
        return;
    auto& names = GetEngine().Module<KeptNames>().dicts;
    if (names.contains(MyName)) {
        GetEngine().Destroy(Owner());
        return;
    }
    GetEngine().SurviveSceneLoad(Owner());
    names[MyName] = 1;
}
