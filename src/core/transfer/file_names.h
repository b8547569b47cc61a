#pragma once

#include <string>
#include <string_view>

// File names from a phone or a user: which file they name, and how to store them safely on
// Windows and Linux alike.

// The last component of `name` read with the path rules of Windows on every platform:
// everything up to the last slash or backslash goes, and then a leading drive ("C:").
// The result may be empty, "." or "..".
std::string_view final_component(std::string_view name);

// The name a client or user gave, reduced to one component: trailing separators are
// ignored, then final_component. A name with nothing usable left (empty, ".", "..", "C:",
// "/") becomes "unnamed", so the result always names something directly inside a folder.
// The result is then made portable (portable_file_name): never a device, a stream or an
// unreadable name.
std::string last_name_component(std::string_view filename);

// Whether `name` opens a Windows device rather than a file: CON, PRN, AUX, NUL, COM0-9,
// LPT0-9, CONIN$ or CONOUT$ before the first dot, trailing blanks ignored, any case.
bool is_device_name(std::string_view name);

// `name` (one path component) as a name every supported file system stores as given:
// broken UTF-8, control characters, the characters Windows refuses (<>:"|?* — a colon would
// name a stream) and text-direction overrides become "_"; trailing dots and blanks, which
// Windows drops, go; a device name gets a leading "_"; a name longer than 240 bytes is
// shortened, keeping its extension. Nothing usable left gives "unnamed".
std::string portable_file_name(std::string_view name);

// What the phone's page and the window can show of a file, by its extension: a picture gets a
// thumbnail, and both open in a view of their own on the phone.
enum class ViewKind { none, picture, video };
ViewKind view_kind(std::string_view filename);
