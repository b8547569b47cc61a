#pragma once

#include <string_view>

// The media type for a file name's extension (case ignored); "text/plain" when unknown.
std::string_view content_type_for(std::string_view filename);

// What the phone page can show of a file, by its extension: a picture gets a thumbnail and
// both open in a view of their own.
enum class ViewKind { none, picture, video };
ViewKind view_kind(std::string_view filename);
