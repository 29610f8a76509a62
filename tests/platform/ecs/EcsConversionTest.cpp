/*
 * Exercises the path from scene objects to entities: a marked object gets an entity when
 * conversion runs, its providers attach their values, and a map links object to entity. The tests
 * differ in when the object's start comes, before the world exists, after it, or after a late
 * activation. The fixture holds the engine, the world and the system group, and StartBattle joins
 * them by handing the engine's conversion module to the group.
 */
#include "platform/ecs/EcsConversion.h"
#include "platform/ecs/ConvertToEntity.h"
#include "platform/ecs/EcsConversionSystem.h"
#include "platform/ecs/EcsProvider.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace wb {
namespace {

struct EnemyComponent {
    float speed;
};
struct PlayerTag {};

class EnemyComponentProvider : public MonoProvider<EnemyComponent> {};
class PlayerTagProvider : public MonoProvider<PlayerTag> {};

/// Records which entities carry an enemy record when its init step runs.
class CountEnemiesAtInit : public IEcsInitSystem {
public:
    explicit CountEnemiesAtInit(int& seen) : seen(seen) {}
    void Declare(EcsInjector& inj) override { inj.Fields(filter); }
    // Runs in the init step and writes through a reference, because the group owns the system and
    // the test keeps no pointer to it.
    void Init() override { seen = filter->GetEntitiesCount(); }

private:
    int& seen;
    EcsFilter<Inc<EnemyComponent>>* filter = nullptr;
};

class ConversionFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // The speed is set after the provider is attached, so these tests also rely on conversion
    // reading the value later and not at AddComponent.
    GameObject& Enemy(float speed, bool active = true) {
        GameObject& object = engine.CreateObject("Enemy", nullptr, active);
        object.AddComponent<ConvertToEntity>();
        object.AddComponent<EnemyComponentProvider>().value.speed = speed;
        return object;
    }
    EcsEntity EntityOf(const GameObject& object) { return conversion().Map().Get(&object); }
    EcsConversion& conversion() { return engine.Module<EcsConversion>(); }

    // Registering after Add is early enough, since declared fields are matched with services in
    // Init. The conversion system is added ahead of the counter.
    void StartBattle() {
        systems = std::make_unique<EcsSystems>(world);
        systems->Add(std::make_unique<EcsConversionSystem>())
            .Add(std::make_unique<CountEnemiesAtInit>(enemiesAtInit))
            .Register(&conversion());
        systems->Init();
    }

    // Members are destroyed in reverse order, so the group goes first, while the world and the
    // engine module it was given still exist. Keep systems declared after both.
    Engine engine{7};
    EcsWorld world;
    std::unique_ptr<EcsSystems> systems;
    // Starts at -1 to tell a counter that never ran from one that saw no enemies.
    int enemiesAtInit = -1;
};

TEST_F(ConversionFixture, MarkedObjectsPresentAtStartBecomeEntitiesBeforeInitSteps) {
    GameObject& hero = engine.CreateObject("Hero");
    hero.AddComponent<ConvertToEntity>();
    hero.AddComponent<PlayerTagProvider>();
    hero.AddComponent<EnemyComponentProvider>().value.speed = 2;
    GameObject& zombie = Enemy(3);
    // Has a provider but no ConvertToEntity, so it must get no entity. That keeps the count at
    // init at two, the hero and the zombie.
    GameObject& unmarked = engine.CreateObject("Tree");
    unmarked.AddComponent<EnemyComponentProvider>();
    // With no world to convert into, these starts leave the objects without entities, and
    // StartBattle has to pick them up.
    engine.Frame(FRAME); // their starts run before any world exists
    EXPECT_TRUE(EntityOf(zombie).IsNull());

    StartBattle();
    EXPECT_EQ(conversion().World(), &world);
    EXPECT_EQ(enemiesAtInit, 2) << "conversion runs in pre-init, before every init step";
    const EcsEntity heroEntity = EntityOf(hero);
    ASSERT_TRUE(heroEntity.IsAlive());
    EXPECT_TRUE(heroEntity.Has<PlayerTag>());
    EXPECT_EQ(heroEntity.Get<EnemyComponent>().speed, 2) << "each provider attaches its designer value";
    EXPECT_EQ(hero.GetComponent<ConvertToEntity>()->Entity(), heroEntity);
    EXPECT_EQ(EntityOf(zombie).Get<EnemyComponent>().speed, 3);
    EXPECT_FALSE(conversion().Map().ContainsKey(&unmarked));

    systems->Destroy();
    EXPECT_EQ(conversion().World(), nullptr) << "the world for conversion ends with its group";
    EXPECT_FALSE(conversion().Map().ContainsKey(&hero)) << "no handle into the ending world is kept";
    // The component's own handle is cleared as well as the map entry, so neither route leads into
    // the ended world.
    EXPECT_TRUE(hero.GetComponent<ConvertToEntity>()->Entity().IsNull());
}

TEST_F(ConversionFixture, LaterObjectsAreConvertedAtTheirFirstStartWithValuesSetAfterCreation) {
    StartBattle();
    GameObject& spawned = Enemy(1);
    // Replaces the 1 given by Enemy before any frame has run. Reading 9 below shows that
    // conversion takes the value at start.
    spawned.GetComponent<EnemyComponentProvider>()->value.speed = 9; // as a factory does right after creating
    EXPECT_FALSE(conversion().Map().ContainsKey(&spawned)) << "not before its start";
    GameObject& hidden = Enemy(4, false);

    engine.Frame(FRAME);
    EXPECT_EQ(EntityOf(spawned).Get<EnemyComponent>().speed, 9);
    EXPECT_FALSE(conversion().Map().ContainsKey(&hidden)) << "inactive objects wait";

    // The earlier frame passed over this object, so activation followed by one more frame is what
    // converts it.
    hidden.SetActive(true);
    engine.Frame(FRAME);
    EXPECT_EQ(EntityOf(hidden).Get<EnemyComponent>().speed, 4) << "converted when it first becomes active";
    EXPECT_EQ(world.GetEntitiesCount(), 2);
    EXPECT_TRUE(conversion().Map().ContainsValue(EntityOf(hidden)));
}

TEST_F(ConversionFixture, EntryOfADestroyedObjectNoLongerAnswersForItsKey) {
    StartBattle();
    GameObject& zombie = Enemy(1);
    engine.Frame(FRAME);
    const EcsEntity entity = EntityOf(zombie);
    ASSERT_TRUE(entity.IsAlive());

    // From here on the object serves just as an address. A lookup by that key fails, yet the entry
    // still holds the entity, and Remove can find it by the same address and reports success.
    engine.Destroy(zombie);
    EXPECT_FALSE(conversion().Map().ContainsKey(&zombie));
    EXPECT_TRUE(conversion().Map().ContainsValue(entity)) << "the entry stays until removed";
    EXPECT_TRUE(conversion().Map().Remove(&zombie));
    EXPECT_FALSE(conversion().Map().ContainsValue(entity));
}

} // namespace
} // namespace wb
