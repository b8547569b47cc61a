#pragma once

// The window's optional facilities, looked for once during set-up.

// Whether files dropped from the desktop shell can reach the window.
extern bool DND_AVAILABLE;

// Whether PNG and ICO images can be opened and shown; without it the window uses fallbacks.
bool image_facility_available();

// Looks for the image facility. Needs the QApplication.
void look_for_image_facility();
// Sets DND_AVAILABLE.
void look_for_drag_and_drop();
