/*
 * Counts frames and writes the total to a label once a second.
 */
#include "battle/systems/DebugInfoSystem.h"

#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

#include <string>

void DebugInfoSystem::Init() {
    time = clock->time;
    fpsCounter = 0;
}

void DebugInfoSystem::Run() {
    ++fpsCounter;
    if (clock->time - time < 1.0f)
        return;
    if (!filter->IsEmpty())
        if (wb::Text* label = filter->Get<DebugInfoComponent>(0).fpsValue.Get())
            label->text = std::to_string(fpsCounter);
    fpsCounter = 0;
    // Advancing by exactly one second keeps a late frame's excess in the next window.
    time += 1.0f;
}
