/*
 * Follows one injected component from binding to the loss of its service. The registry names the
 * fields to fill, the container maps an interface to a component on a named object, and injection
 * joins the two.
 */
#include "platform/di/Container.h"
#include "platform/di/Service.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

struct IScore {
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};
struct ILives {
    virtual ~ILives() = default;
};

class ScoreKeeper : public Component, public IScore {
public:
    int Score() const override { return 42; }
};

class Reader : public Component {
public:
    Service<IScore> score;
    Service<ILives> lives; // never bound
};

TEST(Container, InjectFillsBoundServicesAndLeavesOthers) {
    TypeRegistry::Global()
        .Component<Reader>("Reader")
        .Inject("score", &Reader::score)
        .Inject("lives", &Reader::lives);
    Engine engine{1};
    GameObject& startup = engine.CreateObject("Startup");
    startup.AddComponent<ScoreKeeper>();
    auto& reader = engine.CreateObject("hud").AddComponent<Reader>();

    Container container(engine);
    container.Bind<IScore, ScoreKeeper>("Startup");
    // ILives has no binding, and its field stays empty without stopping score from being filled.
    container.Inject(reader);
    ASSERT_TRUE(reader.score);
    EXPECT_EQ(reader.score->Score(), 42);
    EXPECT_FALSE(reader.lives);

    // The reader sits on another object, so it can still be asked after this one is destroyed.
    engine.Destroy(startup);
    EXPECT_FALSE(reader.score) << "a service that is gone reads as empty";
    EXPECT_EQ(container.Resolve<IScore>(), nullptr);
}

} // namespace
} // namespace wb
