// Stands in for Windows' uiautomationcore.dll in the test of failures heard on Windows (Wine's
// own has no notifications). Its two functions record what they were given, one line each in
// UTF-8, in the file named by the environment variable BRIVOLA_UIA_RECORD:
//   "host <window handle>"            a host provider made for a real window
//   "host for no window"              asked for a handle that is no window (and refused)
//   "notification on <whose> provider, kind <n>, processing <n>, activity <id>: <text>"
//   "released"                        the host provider's last reference released
#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string utf8(BSTR text)
{
    if (!text)
        return "(none)";
    const int length = static_cast<int>(SysStringLen(text));
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

void record(const std::string& line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"BRIVOLA_UIA_RECORD", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    if (FILE* file = _wfopen(path, L"ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

// A host provider with nothing but its reference count.
class HostProvider : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        if (--references_ > 0)
            return references_;
        record("released");
        delete this;
        return 0;
    }

private:
    ULONG references_ = 1;
};

IUnknown* last_host = nullptr;

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IUnknown** provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    if (!IsWindow(window)) {
        record("host for no window");
        return E_INVALIDARG;
    }
    record("host " + std::to_string(reinterpret_cast<std::uintptr_t>(window)));
    *provider = last_host = new HostProvider;
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IUnknown* provider, int kind, int processing,
                                                                          BSTR display, BSTR activity)
{
    record(std::string("notification on ") + (provider && provider == last_host ? "the host's" : "another") +
           " provider, kind " + std::to_string(kind) + ", processing " + std::to_string(processing) + ", activity " +
           utf8(activity) + ": " + utf8(display));
    return provider ? S_OK : E_INVALIDARG;
}
