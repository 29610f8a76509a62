#pragma once
#include "ui/BasePopup.h"

/// The control tutorial of the first battle: closes at the first press of the primary pointer
/// (the first mouse button or a touch), raising OnClose.
class TutorialControlPopup : public BasePopup {
protected:
    void Update() override;
};
