/*
 * Waits for a valid layout, then fits the element once; later canvas changes are not followed.
 */
#include "toolkit/scene/RectangleFitter.h"

#include "platform/ui/UiModule.h"

#include <algorithm>

void RectangleFitter::Start() {
    const wb::RectTransform* canvas = _canvasRect.Get();
    auto* own = Owner().GetComponent<wb::RectTransform>();
    if (!canvas || !own)
        return;
    // Sizes can be read only after both rectangles have been placed.
    if (!canvas->Placed() || !own->Placed())
        GetEngine().Module<wb::UiModule>().Layout();
    const glm::vec2 size = own->Size();
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    const glm::vec2 room = canvas->Size();
    // The smaller ratio keeps both sides inside: a 200 by 200 element in 1000 by 500 gives 5 and
    // 2.5, so 2.5. By size, that adds 1.5 × 200 = 300 to each delta, making 500.
    const float m = std::min(room.x / size.x, room.y / size.y);
    if (_type == Type::Scale)
        GetTransform().SetLocalScale({m, m, 1.0f});
    else
        // The size delta is what the anchors' span leaves over.
        own->SetSizeDelta(own->SizeDelta() + (m - 1.0f) * size);
}
