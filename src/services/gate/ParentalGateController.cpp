/*
 * Shows a multiplication question and tells a handler whether each pressed answer is right. Show
 * finds the gate in the scene, stores the handler and draws a question; a right answer hides the
 * gate, while a wrong one shows a note, shakes the panel and then draws a new question. The shakes
 * share a counter and a rest position, so overlapping ones still end with the panel where it
 * began.
 */
#include "services/gate/ParentalGateController.h"

#include "platform/routine/Routines.h"
#include "platform/scene/Engine.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

void ParentalGateController::Show(wb::Engine& engine, Handler handler) {
    // The gate is searched for only while the shared handle is empty. When the scene has none,
    // nothing is shown and the handler is not called.
    if (!instance)
        instance = engine.FindComponent<ParentalGateController>();
    if (ParentalGateController* gate = instance.Get())
        gate->_Show(std::move(handler));
}

void ParentalGateController::Hide() {
    if (ParentalGateController* gate = instance.Get())
        gate->OnPressClose();
}

void ParentalGateController::_Show(Handler handler) {
    Owner().SetActive(true);
    if (wb::Transform* root = myRoot.Get())
        root->Owner().SetActive(true);
    // Replaces the handler of an earlier showing, which then gets no further answers.
    OnHandler = std::move(handler);
    PrepareQuestion();
    if (wb::Text* note = tryAgain.Get())
        note->Owner().SetActive(false);
}

std::string ParentalGateController::GetQuestionText(int val1, int val2) const {
    return fmt::format("{0} x {1} = ?", val1, val2);
}

void ParentalGateController::PrepareQuestion() {
    wb::Random& rng = GetEngine().Rng();
    const int a = rng.Range(2, 10);
    const int b = rng.Range(2, 10);
    PrepareQuestion(a, b, rng.Range(0, static_cast<int>(buttonAnswers.size())));
}

// A wrong caption adds 7 for each position counted from one, so captions differ from the product
// and from each other. For 3 x 4 with three buttons and rightIndex 1, they read 19, 12 and 33.
void ParentalGateController::PrepareQuestion(int a, int b, int rightIndex) {
    const int product = a * b;
    if (wb::Text* question = mathQuestion.Get())
        question->text = GetQuestionText(a, b);
    rightAnswerIndex = rightIndex;
    for (std::size_t i = 0; i < buttonAnswers.size(); ++i)
        if (wb::Text* caption = buttonAnswers[i].Get()) {
            const int index = static_cast<int>(i);
            caption->text = std::to_string(index == rightIndex ? product : product + 7 * (index + 1));
        }
}

void ParentalGateController::OnPressedAnswer(int index) {
    const bool right = index == rightAnswerIndex;
    // The handler may destroy this gate, for instance by changing the scene. The watch is taken
    // before the call and checked after it, before any member is touched again.
    const wb::LifeWatch life = Watch();
    if (OnHandler)
        OnHandler(right);
    if (!life.Alive())
        return;
    if (right) {
        Owner().SetActive(false);
        return;
    }
    if (wb::Text* note = tryAgain.Get())
        note->Owner().SetActive(true);
    // Only the first of several overlapping shakes records the rest position; a later one would
    // read a panel that is already off centre.
    if (shakes++ == 0)
        restX = GetTransform().LocalPosition().x;
    GetEngine().Module<wb::Routines>().Start(*this, Shake());
}

// Closing does not call the handler, so whoever opened the gate hears nothing.
void ParentalGateController::OnPressClose() {
    Owner().SetActive(false);
}

// Moves the panel along a sine around restX, one step per frame, until SHAKE_SECONDS have passed.
// The offset is computed from restX rather than added to the current position, so it does not
// build up.
wb::Routine ParentalGateController::Shake() {
    float k = 0.0f;
    while (k < SHAKE_SECONDS) {
        k += GetEngine().Clock().deltaTime;
        glm::vec3 at = GetTransform().LocalPosition();
        at.x = restX + SHAKE_AMPLITUDE * std::sin(SHAKE_SPEED * k);
        GetTransform().SetLocalPosition(at);
        co_await wb::WaitFrame{};
    }
    PrepareQuestion();
    // The last shake still running puts the panel back; an earlier one leaves it to the others.
    if (--shakes == 0)
        EndShaking();
}

void ParentalGateController::EndShaking() {
    glm::vec3 at = GetTransform().LocalPosition();
    at.x = restX;
    GetTransform().SetLocalPosition(at);
}

// With no shake running the position is left alone, since restX may not have been recorded yet.
void ParentalGateController::OnDisabled() {
    // Hiding the gate ends its shakes where they stood; it comes back centred.
    if (shakes > 0) {
        shakes = 0;
        EndShaking();
    }
}
