#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using VersionTriple = std::array<std::uint64_t, 3>;

// Major, minor and patch of a version text: trimmed, leading v's (any case) dropped, split at
// full stops, each piece's leading digits (0 when none), padded with zeros, the first three
// kept. A piece too long for the integer counts as the largest value. Never fails.
VersionTriple parse_version(std::string_view version);

// Whether `latest` names a greater triple than `current`.
bool is_newer_version(std::string_view latest, std::string_view current);
