#include "factory/DestroyAfterSeconds.h"

#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"

void DestroyAfterSeconds::Update() {
    age += Clock().deltaTime;
    if (age >= seconds)
        GetEngine().Destroy(Owner());
}
