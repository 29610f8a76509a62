/*
 * Checks that an outgoing link opens only after the gate's sum is answered, and which texts count
 * as web links at all. The fixture builds a small scene and swaps the browser for a recording
 * opener, so a test presses the link or an answer button, runs frames and then reads what was
 * opened. Tests that need known numbers set the question by hand; the others read the right button
 * from the gate. The shake runs on engine frames, so nothing moves until a test advances them.
 */
#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"
#include "services/gate/ExternalLinks.h"
#include "services/gate/OpenURLController.h"
#include "services/gate/ParentalGateController.h"
#include "services/gate/SystemBrowser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Remembers the links it was asked to open instead of starting a browser.
class FakeOpener final : public IUrlOpener {
public:
    // Reports success for any link; the refusal of unfit links is tested apart, on
    // `SystemBrowser::IsWebLink`.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// A gate as a scene holds it: an active object whose panel starts hidden, a question, four answer
/// captions and a hidden note; and a privacy link button that asks the gate first.
class ParentalGateTest : public ::testing::Test {
protected:
    ParentalGateTest() {
        engine.Module<wb::Routines>();
        // Put in before any press, so that a link opened by a test ends up in the list and not in
        // a browser.
        engine.Module<ExternalLinks>().Use(opener);
        wb::GameObject& gateObject = engine.CreateObject("ParentalGate");
        // A rest height other than 0 lets a test tell a gate put back in its place from one reset
        // to the origin.
        gateObject.GetTransform().SetLocalPosition({0.0f, 30.0f, 0.0f});
        wb::GameObject& panel = engine.CreateObject("Panel", &gateObject.GetTransform(), false);
        gate = &gateObject.AddComponent<ParentalGateController>();
        gate->myRoot = &panel.GetTransform();
        gate->mathQuestion = &Label("Question", panel);
        // The position in this list is the number that `OnPressedAnswer` takes and
        // `rightAnswerIndex` refers to.
        for (int i = 0; i < 4; ++i)
            gate->buttonAnswers.emplace_back(&Label("Answer" + std::to_string(i), panel));
        wb::Text& note = Label("TryAgain", panel);
        note.Owner().SetActive(false);
        gate->tryAgain = &note;

        link = &engine.CreateObject("PrivacyPolicy").AddComponent<OpenURLController>();
        link->url = "https://wavebreak.example/privacy";
        link->useParentalGate = true;
        engine.Frame(FRAME);
    }

    wb::Text& Label(const std::string& name, wb::GameObject& parent) {
        return engine.CreateObject(name, &parent.GetTransform()).AddComponent<wb::Text>();
    }
    // Subtracting 1e-4 keeps rounding in the summed time from adding a frame: 0.25 s gives 15
    // frames, as the sum after the 15th is about 0.25 and no longer below 0.2499.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME)
            engine.Frame(FRAME);
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& caption : gate->buttonAnswers)
            out.push_back(caption->text);
        return out;
    }
    // Both objects must be active, since the gate object can be active while its panel is hidden,
    // as it is at the start.
    bool Shown() const {
        return gate->Owner().ActiveInHierarchy() && gate->myRoot->Owner().ActiveInHierarchy();
    }
    float X() const { return gate->GetTransform().LocalPosition().x; }
    /// The captions follow the question on screen: the right button shows the product, button i
    /// another shows product + 7 (i + 1).
    void ExpectCaptionsMatchTheQuestion() const {
        int a = 0;
        int b = 0;
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
        // comparing captions with numbers that were never read.
        ASSERT_EQ(std::sscanf(gate->mathQuestion->text.c_str(), "%d x %d = ?", &a, &b), 2);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Captions()[i], std::to_string(a * b + (i == gate->rightAnswerIndex ? 0 : 7 * (i + 1))));
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    wb::Engine engine{7};
    // Shared with the `ExternalLinks` module, so the test can still read the list after handing
    // the opener over.
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    ParentalGateController* gate = nullptr;
    OpenURLController* link = nullptr;
};

TEST_F(ParentalGateTest, TheQuestionAndItsAnswers) {
    gate->PrepareQuestion(3, 7, 2);
    EXPECT_EQ(gate->mathQuestion->text, "3 x 7 = ?");
    // The product is 21 and button 2 is right, so the others show 21 + 7 = 28, 21 + 14 = 35 and 21
    // + 28 = 49.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"28", "35", "21", "49"}));

    link->OnPressedPrivacyPolicy();
    EXPECT_TRUE(Shown());
    // The right button isn't known in advance here, so only its range and the match with the
    // question are checked.
    EXPECT_GE(gate->rightAnswerIndex, 0);
    EXPECT_LT(gate->rightAnswerIndex, 4);
    ExpectCaptionsMatchTheQuestion();
}

TEST_F(ParentalGateTest, AWrongAnswerShakesTheGateForASecondThenAsksAgainWithTheGateBackInPlace) {
    std::vector<bool> answers;
    ParentalGateController::Show(engine, [&](bool right) { answers.push_back(right); });
    // Set after `Show`, so that the question on screen during the shake is a known one and button
    // 0 is wrong.
    gate->PrepareQuestion(3, 7, 2);

    gate->OnPressedAnswer(0);
    // The callback has its answer before any frame runs; it doesn't wait for the shake to end.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(gate->tryAgain->Owner().ActiveSelf());
    float widest = 0.0f;
    // 50 frames are about 0.83 s, so the gate is still within its second of shaking at the end of
    // the loop.
    for (int frame = 0; frame < 50; ++frame) {
        engine.Frame(FRAME);
        widest = std::max(widest, std::abs(X()));
        EXPECT_LE(std::abs(X()), ParentalGateController::SHAKE_AMPLITUDE + 1e-3f);
    }
    EXPECT_GT(widest, 3.0f) << "the gate swings sideways";
    EXPECT_EQ(gate->mathQuestion->text, "3 x 7 = ?") << "the same question while it shakes";

    // With these 15 frames 65 have passed, about 1.08 s, which is just beyond the end of the
    // shake.
    Run(0.25f);
    EXPECT_EQ(X(), 0.0f) << "back in place once the shake ends";
    EXPECT_EQ(gate->GetTransform().LocalPosition().y, 30.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(gate->tryAgain->Owner().ActiveSelf()) << "the note stays until the gate is shown again";
    // The next question may have any factors, so the captions are checked against its text and not
    // against fixed numbers.
    ExpectCaptionsMatchTheQuestion();
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(ParentalGateTest, ARightAnswerOpensTheLinkAndHidesTheGateEvenWhileItShakes) {
    link->OnPressedPrivacyPolicy();
    ASSERT_TRUE(Shown());
    // The remainder keeps the neighbour within the four buttons: if 3 is right, 0 is pressed.
    gate->OnPressedAnswer((gate->rightAnswerIndex + 1) % 4);
    Run(0.3f);
    // Makes sure the right answer below really arrives in the middle of a shake.
    ASSERT_NE(X(), 0.0f);

    gate->OnPressedAnswer(gate->rightAnswerIndex);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://wavebreak.example/privacy"});
    EXPECT_FALSE(Shown());
    // Longer than the 0.7 s the shake had left, so the gate is shown again after the shake's time
    // has run out.
    Run(1.0f);

    link->OnPressedPrivacyPolicy();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(X(), 0.0f) << "shown again centred";
    EXPECT_FALSE(gate->tryAgain->Owner().ActiveSelf());
}

TEST_F(ParentalGateTest, WithoutTheGateTheLinkOpensAtOnceAndClosingTellsNobody) {
    int told = 0;
    ParentalGateController::Show(engine, [&](bool) { ++told; });
    // Closing is not an answer: the callback must not be called, not even with false.
    ParentalGateController::Hide();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(told, 0);

    link->useParentalGate = false;
    // `url` still holds the privacy link, so the opened address shows that `androidUrl` was chosen
    // over it.
    link->plarformDependency = true;
    link->androidUrl = "https://wavebreak.example/android";
    link->OnPressedPrivacyPolicy();
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://wavebreak.example/android"});
    EXPECT_FALSE(Shown());
}

TEST(SystemBrowser, OnlyWebLinksAreHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool web;
    };
    // Besides the scheme, a link needs something after it and may hold no space or line break.
    // Text that starts with dashes could be read as an option by a program that gets it as an
    // argument.
    const Case cases[] = {
        {"https://wavebreak.example/privacy", true},
        {"http://wavebreak.example/", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://a.example/x y", false},
        {"https://a.example/\n--new-window", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemBrowser::IsWebLink(c.url), c.web) << c.url;
}

} // namespace
