#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

/// A multiplication question in front of outside links: a right answer hides the gate and is
/// reported true; a wrong one is reported false, shows `tryAgain`, shakes the gate for a second and
/// asks a new question. Reached through the static `Show`, so any control can put a link behind it.
class ParentalGateController : public wb::Component {
public:
    /// Told the result of every answer.
    using Handler = std::function<void(bool)>;

    /// Length of the shake (s), its sideways reach (canvas units) and speed (radians per second).
    static constexpr float SHAKE_SECONDS = 1.0f;
    static constexpr float SHAKE_AMPLITUDE = 4.0f;
    static constexpr float SHAKE_SPEED = 500.0f;

    /// Shows the scene's gate (the first active one, looked up again once the last one is gone) and
    /// reports each answer to `handler`. Does nothing when the scene has no gate.
    static void Show(wb::Engine& engine, Handler handler);
    /// Hides the gate, when there is one; the handler is not told.
    static void Hide();

    void _Show(Handler handler);
    /// Bound to answer button `index`.
    void OnPressedAnswer(int index);
    /// Bound to the gate's close button.
    void OnPressClose();
    /// "{0} x {1} = ?".
    [[nodiscard]] virtual std::string GetQuestionText(int val1, int val2) const;

    /// A new question with factors drawn from 2 to 9 and the right answer on a random button.
    void PrepareQuestion();
    /// The question a × b with its product on button `rightIndex`; button i ≠ rightIndex shows
    /// a × b + 7 × (i + 1).
    void PrepareQuestion(int a, int b, int rightIndex);

    /// The gate's visible panel.
    wb::Handle<wb::Transform> myRoot;
    wb::Handle<wb::Text> mathQuestion;
    /// Captions of the answer buttons; button i calls OnPressedAnswer(i).
    std::vector<wb::Handle<wb::Text>> buttonAnswers;
    /// Shown after a wrong answer; may be empty.
    wb::Handle<wb::Text> tryAgain;
    Handler OnHandler;
    int rightAnswerIndex = 0;

protected:
    void OnDisabled() override;

private:
    wb::Routine Shake();
    /// Puts the gate back where it stood before the shakes began.
    void EndShaking();

    static inline wb::Handle<ParentalGateController> instance;
    /// Shakes running now; a second wrong answer within the second starts a second one.
    int shakes = 0;
    /// Where the gate stood when the first running shake began; the shakes swing about it.
    float restX = 0.0f;
};
