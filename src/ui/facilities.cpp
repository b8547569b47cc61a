#include "ui/facilities.h"

#include <QImageReader>

bool image_facility_available()
{
    // Both parts or neither: PNG for the pictures, ICO for the window icon.
    static const bool available = [] {
        const auto formats = QImageReader::supportedImageFormats();
        return formats.contains("png") && formats.contains("ico");
    }();
    return available;
}
