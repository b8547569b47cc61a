#pragma once

#include <QtGui/qtguiglobal.h>

// The window's optional facilities.

// Whether files dropped from the desktop shell can reach the window: fixed when Qt is built.
#if QT_CONFIG(draganddrop)
inline constexpr bool DRAG_AND_DROP_AVAILABLE = true;
#else
inline constexpr bool DRAG_AND_DROP_AVAILABLE = false;
#endif

// Whether PNG and ICO images can be opened (Qt's image plugins are found at run time);
// without them the window goes without its icons. Needs the QApplication.
bool image_facility_available();
