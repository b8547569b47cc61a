#pragma once

#include <string>
#include <string_view>

// The EXIF orientation (1 to 8) that the start of a JPEG file carries in its APP1 segment; 1
// when it has none, or anything that cannot be read as one. `head` is as much of the file's
// start as was read; every offset in it is checked.
unsigned jpeg_exif_orientation(std::string_view head);

// Turns a picture stored as EXIF orientation `orientation` says upright: `pixels` holds
// `width` × `height` pixels of 3 bytes, rows top first, and is replaced, as are the sizes.
void turn_upright(std::string& pixels, unsigned& width, unsigned& height, unsigned orientation);
