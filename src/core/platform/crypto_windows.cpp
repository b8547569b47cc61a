#include <stdexcept>

#include <windows.h>
#include <bcrypt.h>

#include "core/platform/crypto.h"

namespace {

bool succeeded(NTSTATUS status) { return status >= 0; }

}  // namespace

std::string random_bytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (count > 0 && !succeeded(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                                                static_cast<ULONG>(count), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        throw std::runtime_error("The system gave no random bytes.");
    return bytes;
}

Sha256 sha256(std::string_view bytes)
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!succeeded(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        throw std::runtime_error("SHA-256 is not available.");
    Sha256 digest{};
    BCRYPT_HASH_HANDLE hash = nullptr;
    const bool done =
        succeeded(BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0)) &&
        succeeded(BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                 static_cast<ULONG>(bytes.size()), 0)) &&
        succeeded(BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
    if (hash)
        BCryptDestroyHash(hash);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!done)
        throw std::runtime_error("SHA-256 failed.");
    return digest;
}
