#include "app/Game.h"

#include <gtest/gtest.h>

namespace {

/// The checker reads the templates that records name, so every type a template may use is registered.
class RegisteredTypes : public ::testing::Environment {
public:
    void SetUp() override { wb::app::RegisterAllTypes(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new RegisteredTypes);

} // namespace
