#include "ui/facilities.h"

#include <QImageReader>

bool DND_AVAILABLE = false;

namespace {
bool image_facility = false;
}

bool image_facility_available() { return image_facility; }

void look_for_image_facility()
{
    // Both parts or neither: PNG for the pictures, ICO for the window icon.
    const auto formats = QImageReader::supportedImageFormats();
    image_facility = formats.contains("png") && formats.contains("ico");
}

void look_for_drag_and_drop()
{
    DND_AVAILABLE = false;
#if QT_CONFIG(draganddrop)
    DND_AVAILABLE = true;
#endif
}
