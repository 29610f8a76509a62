/*
 * Sends hits with hand-picked places and times to DamageNumbers and reads the texts, colours and
 * sizes back from a real label pool. The engine runs a single frame, in the fixture's constructor;
 * from then on time passes only through the last argument of Hit, so labels do not age between
 * hits. Each test gets its own engine, pool and DamageNumbers.
 */
#include "fx/DamageNumbers.h"

#include "platform/render/FloatingLabels.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class DamageNumbersTest : public ::testing::Test {
protected:
    DamageNumbersTest() {
        labels = &engine.CreateObject("Labels").AddComponent<wb::FloatingLabels>();
        // Must be set before the frame below, which gives the pool its slots.
        labels->capacity = 8;
        engine.Frame(1.0f / 60.0f); // enabled: the pool has its slots
    }

    /// The texts shown now, in slot order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const wb::render::Label& l : labels->Pool().Slots())
            if (l.Live())
                texts.emplace_back(l.Text());
        return texts;
    }

    wb::Engine engine{3};
    wb::FloatingLabels* labels = nullptr;
    DamageNumbers numbers;
    DamageNumberLook look; // white, big from 35, merged within 0.3 s
};

TEST_F(DamageNumbersTest, HitsOnOneEnemyOrItsPackedNeighboursWithinTheWindowAddUpInOneNumber) {
    const glm::vec3 here{0.0f, 1.6f, 0.0f};
    const glm::vec3 beside{0.6f, 1.6f, 0.5f}; // within the merge radius of here
    const glm::vec3 apart{3.0f, 1.6f, 0.0f};
    // 13.0 and 12.6 make 25.6, shown rounded as "26".
    numbers.Hit(*labels, 1, here, 13.0f, look, 10.0f);
    numbers.Hit(*labels, 1, apart, 12.6f, look, 10.2f); // it walked off: still its own number
    // Enemy 2 stands where enemy 1 was last hit, yet gets its own number: the first number still
    // counts as being at `here`, where it began.
    numbers.Hit(*labels, 2, apart, 5.0f, look, 10.2f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"26", "5"})) << "one number per enemy, the hits summed";
    // 25.6 + 4.0 = 29.6, shown as "30".
    numbers.Hit(*labels, 3, beside, 4.0f, look, 10.25f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"30", "5"}))
        << "a packed neighbour adds to the number by it";
    // The window runs from a number's first hit and later hits do not extend it: 10.31 is 0.31 s
    // after 10.0, though only 0.06 s after the last hit.
    numbers.Hit(*labels, 1, here, 13.0f, look, 10.31f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"30", "5", "13"})) << "past the window: a number of its own";
    // 0.2 would round to 0 and the other hit is not a number at all; neither may take a slot.
    numbers.Hit(*labels, 4, {9.0f, 0.0f, 0.0f}, 0.2f, look, 10.4f);
    numbers.Hit(*labels, 4, {9.0f, 0.0f, 0.0f}, std::nanf(""), look, 10.4f);
    EXPECT_EQ(Shown().size(), 3u) << "nothing that reads as a number";
}

TEST_F(DamageNumbersTest, ABigHitOrABigRunOfHitsShowsWarmAndLarger) {
    struct Case {
        std::vector<float> hits;
        bool big;
    };
    // The limit of 35 applies to the sum: two hits of 20 reach 40 and turn big, a single 34 does
    // not.
    const Case cases[] = {{{13.0f}, false}, {{40.0f}, true}, {{20.0f, 20.0f}, true}, {{34.0f}, false}};
    std::uint64_t target = 100;
    for (const Case& c : cases) {
        // All cases share one time, so targets stand 10 units apart to keep their numbers from
        // merging.
        for (float hit : c.hits)
            numbers.Hit(*labels, target, {10.0f * static_cast<float>(target), 0.0f, 0.0f}, hit, look, 1.0f);
        const wb::render::Label* shown = nullptr;
        // Labels of earlier cases are still live; the highest generation is the one made last.
        for (const wb::render::Label& l : labels->Pool().Slots())
            if (l.Live() && (!shown || l.generation > shown->generation))
                shown = &l;
        ASSERT_NE(shown, nullptr);
        const wb::Color& expected = c.big ? look.bigColor : look.color;
        EXPECT_EQ(shown->color, glm::vec4(expected.r, expected.g, expected.b, expected.a)) << shown->Text();
        EXPECT_EQ(shown->scale, c.big ? look.bigScale : 1.0f) << shown->Text();
        ++target;
    }
}

TEST_F(DamageNumbersTest, AFloodOfHitsOnAHordeNeverShowsMoreThanTheCapAndKeepsTheNewest) {
    const auto spot = [](std::uint64_t target) {
        return glm::vec3(2.0f * static_cast<float>(target), 0.0f, 0.0f);
    };
    // With eight slots, the numbers left should be those of the last eight targets, 1992 to 1999.
    for (std::uint64_t target = 0; target < 2000; ++target)
        numbers.Hit(*labels, target, spot(target), static_cast<float>(target), look,
                    0.001f * static_cast<float>(target));
    EXPECT_EQ(labels->Pool().Count(), 8);
    for (const std::string& text : Shown())
        EXPECT_GE(std::stoi(text), 1992) << "the oldest give way";

    // A number the pool gave away takes no more hits: its enemy's next hit starts a fresh one.
    numbers.Hit(*labels, 0, spot(0), 7.0f, look, 2.0f);
    EXPECT_EQ(labels->Pool().Count(), 8);
    const std::vector<std::string> after = Shown();
    EXPECT_EQ(after.size(), 8u);
    EXPECT_NE(std::find(after.begin(), after.end(), "7"), after.end());
}

} // namespace
