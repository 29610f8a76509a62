/*
 * Checks that equipping a gun shows its model on the hero and, if the gun names a controller,
 * replaces the animator's. SetUp registers three models and starts the system; Equip then sends
 * the event and runs one frame for the system to handle it. The last test needs no world and tries
 * GetForWeapon on a list built by hand.
 */
#include "WeaponsFixture.h"
#include "base/WorldExt.h"
#include "weapons/MainPersWeapon.h"
#include "weapons/PlayerEquipNewWeaponSystem.h"

namespace {

class EquipFixture : public WeaponsFixture {
protected:
    void SetUp() override {
        MainPersWeaponComponent& weapons = hero.Get<MainPersWeaponComponent>();
        for (GunType type : {GunType::Pistol, GunType::Shotgun, GunType::Uzi}) {
            wb::GameObject& model = engine.CreateObject(EnumName(type));
            // Only the pistol is visible at first, so each test sees one model go and another
            // appear.
            model.SetActive(type == GunType::Pistol);
            WeaponElements entry;
            entry.GunType = type;
            entry.weaponObj = &model;
            // The order of this list, pistol, shotgun, Uzi, is the order of the flags that Shown
            // returns.
            models.push_back(&model);
            weapons.WeaponElements.push_back(entry);
        }
        Start(std::make_unique<PlayerEquipNewWeaponSystem>());
    }

    void Equip(GunType type, std::string controller) {
        GunDataFields fields;
        fields.gunType = type;
        fields.personAnimation = std::move(controller);
        // The event carries a bare pointer, so the fixture keeps the gun. Holding it through
        // unique_ptr leaves its address unchanged when the vector grows.
        guns.push_back(std::make_unique<GunData>(fields));
        WorldExt::SendMessage(&world, EquipNewWeaponEvent{guns.back().get()});
        Frame();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const wb::GameObject* m : models)
            shown.push_back(m->ActiveSelf());
        return shown;
    }

    std::vector<wb::GameObject*> models;
    std::vector<std::unique_ptr<GunData>> guns;
};

TEST_F(EquipFixture, AGunWithoutControllerChangesOnlyTheShownModel) {
    const wb::AnimatorController* before = heroAnimator->Controller();
    Equip(GunType::Uzi, "");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heroAnimator->Controller(), before);
}

TEST_F(EquipFixture, AGunWithAControllerGivesItToTheHero) {
    const wb::AnimatorController* before = heroAnimator->Controller();
    Equip(GunType::Shotgun, "controllers/Zombie");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_NE(heroAnimator->Controller(), before);
}

TEST(MainPersWeapon, GetForWeaponCopiesTheFirstEntryOrGivesAnEmptyOne) {
    MainPersWeaponComponent weapons;
    weapons.WeaponElements.resize(3);
    weapons.WeaponElements[0].GunType = GunType::Uzi;
    weapons.WeaponElements[1].GunType = GunType::Shotgun;
    // Two entries are shotguns, but only the first has a locator, so a size of 1 tells which was
    // returned. No entry is an Automat, which leads to the empty result.
    weapons.WeaponElements[1].ShellLocators.resize(1);
    weapons.WeaponElements[2].GunType = GunType::Shotgun;
    EXPECT_EQ(GetForWeapon(weapons, GunType::Shotgun).ShellLocators.size(), 1u);
    const WeaponElements none = GetForWeapon(weapons, GunType::Automat);
    EXPECT_TRUE(none.ShellLocators.empty());
    EXPECT_TRUE(none.SpawnLocatorMuzzleFlare.Empty());
    EXPECT_TRUE(none.weaponObj.Empty());
}

} // namespace
