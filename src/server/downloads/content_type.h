#pragma once

#include <string_view>

// The media type for a file name's extension (case ignored); "text/plain" when unknown.
std::string_view content_type_for(std::string_view filename);
