/*
 * Shows the named picture in the object's Image at creation; without an Image nothing happens.
 */
#include "ui/IconImage.h"

#include "platform/ui/Image.h"
#include "ui/InterfaceIcons.h"

void IconImage::OnCreated() {
    if (auto* image = Owner().GetComponent<wb::Image>())
        ShowIcon(*image, icon);
}
