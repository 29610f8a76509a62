#include "platform/ui/Canvas.h"

#include "platform/scene/Engine.h"
#include "platform/ui/UiModule.h"

namespace wb {

void Canvas::OnEnabled() {
    GetEngine().Module<UiModule>().AddCanvas(*this);
}

void Canvas::OnDisabled() {
    // FindModule: a canvas torn down with the engine must not build a module on the way out.
    if (auto* ui = GetEngine().FindModule<UiModule>())
        ui->RemoveCanvas(*this);
}

} // namespace wb
