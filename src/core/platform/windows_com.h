#pragma once

// Holding COM objects and COM itself on Windows, for the parts of the platform layer that
// speak to the system through COM (the firewall, the Windows Imaging Component).

#include <windows.h>
#include <objbase.h>

namespace platform {

// Holds a COM interface and releases it.
template <typename T>
class Com {
public:
    Com() = default;
    ~Com()
    {
        if (pointer_)
            pointer_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }
    T** put() { return &pointer_; }
    void** put_void() { return reinterpret_cast<void**>(&pointer_); }

private:
    T* pointer_ = nullptr;
};

// COM for this thread while it is held, in the multithreaded apartment. A thread that chose
// the other apartment before can still use COM as it is.
class ComUse {
public:
    ComUse() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComUse()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

}  // namespace platform
