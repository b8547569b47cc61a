#pragma once

#include <string>
#include <string_view>

// JSON text to be placed inside a script element: "<", ">" and "&" only occur in strings,
// where their \u escapes mean the same, and without them no text can close the element.
std::string script_json(std::string_view json);
