#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

// Wine's version when the tests run under Wine, else nullptr.
inline const char* wine_version()
{
#ifdef _WIN32
    using Version = const char*(CDECL*)();
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto version =
        reinterpret_cast<Version>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")));
    return version ? version() : nullptr;
#else
    return nullptr;
#endif
}
