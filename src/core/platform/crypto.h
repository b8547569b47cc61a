#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The system's cryptography, for secrets that strangers on the network must not guess or
// read back: OpenSSL's libcrypto on Linux, BCrypt on Windows.

// `count` bytes from the system's secure generator. Throws std::runtime_error when it fails.
std::string random_bytes(std::size_t count);

// A number below `bound` (at least 1), every one as likely, from the secure generator.
std::uint32_t random_below(std::uint32_t bound);

using Sha256 = std::array<unsigned char, 32>;

// The SHA-256 digest of `bytes`.
Sha256 sha256(std::string_view bytes);

// Whether `a` and `b` hold the same bytes, in a time that says nothing of where they differ.
bool equal_in_constant_time(std::string_view a, std::string_view b);

// RFC 4648 base32 without padding: letters A-Z and digits 2-7, safe in a URL path.
std::string base32(std::string_view bytes);

// Lowercase hexadecimal, two digits a byte.
std::string hex(std::string_view bytes);
