#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/platform/crypto.h"

std::string random_bytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system gave no random bytes.");
    return bytes;
}

Sha256 sha256(std::string_view bytes)
{
    Sha256 digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("SHA-256 failed.");
    return digest;
}
