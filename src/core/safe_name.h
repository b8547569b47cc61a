#pragma once

#include <string>
#include <string_view>

// File names from a phone or a user, made safe to store on Windows and Linux alike.

// Whether `name` opens a Windows device rather than a file: CON, PRN, AUX, NUL, COM0-9,
// LPT0-9, CONIN$ or CONOUT$ before the first dot, trailing blanks ignored, any case.
bool is_device_name(std::string_view name);

// `name` (one path component) as a name every supported file system stores as given:
// broken UTF-8, control characters, the characters Windows refuses (<>:"|?* — a colon would
// name a stream) and text-direction overrides become "_"; trailing dots and blanks, which
// Windows drops, go; a device name gets a leading "_"; a name longer than 240 bytes is
// shortened, keeping its extension. Nothing usable left gives "unnamed".
std::string portable_file_name(std::string_view name);
