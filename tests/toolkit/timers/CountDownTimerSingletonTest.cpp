/*
 * Tests a persistent count up that follows the wall clock through program runs and suspensions,
 * and a helper that counts seconds since the start of 2013. The fixture places the timer, and
 * Restart replaces the engine while the stored preferences and the hand-moved clock carry on. The
 * first tick comes with the first frame after a start, so after N seconds of frames the count
 * reads N + 1.
 */
#include "toolkit/timers/CountDownTimerSingleton.h"
#include "TimersFixture.h"
#include "toolkit/timers/DateTimeHelper.h"

#include <ctime>
#include <tuple>
#include <vector>

namespace {

/// The single-instance count up, named "chest", placed anew in each program run.
class CountUp : public TimersFixture {
protected:
    CountUp() { Place(); }
    // Clears the static timer state while the engine still exists, as the base fixture's members
    // are destroyed later. The next test then begins without it.
    ~CountUp() override { CountDownTimer::ResetForTests(); }

    // Resets the single instance before making another. Name and listener are set while the object
    // is inactive, because activation may restore a stored count under that name and raise events
    // at once. The closing frame moves both clocks on by 0.25 s.
    void Place() {
        CountDownTimer::ResetForTests();
        timer = &engine->CreateObject("Chest", nullptr, false).AddComponent<CountDownTimer>();
        timer->timerName = "chest";
        timer->OnTimer.Add(
            [this](int s, bool atStart, bool atEnd) { events.emplace_back(s, atStart, atEnd); });
        timer->Owner().SetActive(true);
        Seconds(FRAME);
    }
    void Restart() {
        StartProgram();
        // Emptied before Place, since the events of a restored count are raised in there.
        events.clear();
        Place();
    }

    CountDownTimer* timer = nullptr;
    std::vector<std::tuple<int, bool, bool>> events;
};

TEST_F(CountUp, CountsOneIntervalUpSecondBySecondAndStops) {
    // With 0 the timer falls back to its own interval, which the counts below show to be 1800 s.
    timer->IncTimer(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_tuple(0, true, false));
    Seconds(1799.0f);
    EXPECT_EQ(timer->CurrentSeconds(), 1800);
    EXPECT_FALSE(timer->Completed());
    Seconds(1.0f);
    // One event for each count from 0 to 1800 makes 1801. The 5 s after completion must add none.
    EXPECT_EQ(events.size(), 1801u);
    EXPECT_EQ(events.back(), std::make_tuple(1800, false, true));
    EXPECT_TRUE(timer->Completed());
    Seconds(5.0f);
    EXPECT_EQ(events.size(), 1801u);
}

TEST_F(CountUp, ARunningCountGoesOnInTheNextProgramRun) {
    timer->IncTimer(600);
    Seconds(40.0f);
    now += std::chrono::seconds(60); // the program is closed for a minute
    Restart();
    EXPECT_EQ(timer->CurrentSeconds(), 101) << "100 s after the start, plus the tick at once";
    EXPECT_EQ(timer->TotalSeconds(), 600);
    EXPECT_FALSE(timer->Completed());
    // 40 s of frames and 60 s closed: the count is restored at 100 and reported, then the first
    // tick makes it 101.
    EXPECT_EQ(std::get<0>(events.at(0)), 100);

    // More than 800 s have now passed for a total of 600, so the count is held at 600 and not run
    // past its end.
    now += std::chrono::seconds(700);
    Restart();
    EXPECT_TRUE(timer->Completed());
    EXPECT_EQ(timer->CurrentSeconds(), 600);
    EXPECT_EQ(timer->LastSeconds(), 0);
    EXPECT_TRUE(events.empty()) << "a count found complete raises nothing";

    timer->ResetTimer();
    EXPECT_FALSE(prefs->HasKey("chest_StartTime"));
    EXPECT_FALSE(prefs->HasKey("chest_TotalSeconds"));
    Restart();
    EXPECT_EQ(timer->TotalSeconds(), 0);
}

TEST_F(CountUp, ComingBackFromASuspensionCatchesUpWithTheWallClock) {
    timer->IncTimer(600);
    Seconds(10.0f);
    Suspend(std::chrono::seconds(200));
    // 10 + 200 from the clock alone: no frame has run since the return, so the extra tick is not
    // in it.
    EXPECT_EQ(timer->CurrentSeconds(), 210);
}

TEST_F(CountUp, TimeBlocksCountWholeIntervalsSinceTheLastRequestAcrossRuns) {
    timer->TimeIntervalInSeconds = 100;
    timer->IncTimer(1000);
    Seconds(249.0f);
    EXPECT_EQ(timer->CurrentSeconds(), 250);
    // 250 / 100 gives two whole blocks. Later requests count the boundaries crossed, not 100 s
    // from this request: at 300 only 50 s have passed, yet one block is due.
    EXPECT_EQ(timer->RequestTimeBlocks(), 2);
    EXPECT_EQ(timer->RequestTimeBlocks(), 0) << "asked again at the same count";
    Seconds(49.0f); // 299: still in the third block
    EXPECT_EQ(timer->RequestTimeBlocks(), 0);
    Seconds(1.0f); // 300: the boundary
    EXPECT_EQ(timer->RequestTimeBlocks(), 1);

    // The count goes from 300 to 450 and passes only the boundary at 400. Had the last request
    // been forgotten, the answer would be 4.
    now += std::chrono::seconds(150);
    Restart();
    // The interval is a field of the newly made component, so it has to be set again.
    timer->TimeIntervalInSeconds = 100;
    EXPECT_EQ(timer->RequestTimeBlocks(), 1) << "the last request's count was kept: 300 to 450";
}

TEST(DateTimeHelper, CountsLocalSecondsFromTheStartOf2013) {
    std::tm start{};
    // std::tm counts years from 1900 and months from 0. A tm_isdst of -1 lets mktime work out
    // daylight saving itself.
    start.tm_year = 2013 - 1900;
    start.tm_mon = 0;
    start.tm_mday = 1;
    start.tm_isdst = -1;
    const auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&start));
    EXPECT_EQ(DateTimeHelper::GetNowSeconds(midnight), 0);
    EXPECT_EQ(DateTimeHelper::GetNowSeconds(midnight + std::chrono::milliseconds(90999)), 90) << "truncated";
    std::tm later = start;
    later.tm_mday = 2;
    later.tm_hour = 3;
    const auto nextDay = std::chrono::system_clock::from_time_t(std::mktime(&later));
    EXPECT_EQ(DateTimeHelper::GetNowSeconds(nextDay), 86400 + 3 * 3600);
    EXPECT_GT(DateTimeHelper::GetNowSeconds(), 300'000'000) << "well past 2022";
}

} // namespace
