#include "toolkit/uia_notification.h"

#include <QString>
#include <QWindow>

#include <windows.h>

#include <oleauto.h>

namespace {

// UI Automation's NotificationKind_Other and NotificationProcessing_ImportantMostRecent: a
// message that matters, of which only the newest of its activity is read when several queue up.
constexpr int NOTIFICATION_KIND_OTHER = 4;
constexpr int NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT = 1;

// The window's host provider is only passed on and released, so IUnknown serves as its type.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

struct UiaFunctions {
    HostProviderFromHwnd host_provider_from_hwnd = nullptr;
    RaiseNotificationEvent raise_notification_event = nullptr;
};

template <typename Function>
Function resolve(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Looked up once, in the system folder alone, and at run time: the notification arrived with
// Windows 10 version 1709, and a program linked to it would not start on an older system.
const UiaFunctions& uia_functions()
{
    static const UiaFunctions functions = [] {
        UiaFunctions found;
        if (HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.host_provider_from_hwnd = resolve<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raise_notification_event = resolve<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return functions;
}

class SystemString {
public:
    explicit SystemString(const QString& text)
        : value_(SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size())))
    {
    }
    ~SystemString() { SysFreeString(value_); }
    SystemString(const SystemString&) = delete;
    SystemString& operator=(const SystemString&) = delete;

    BSTR get() const { return value_; }

private:
    BSTR value_;
};

}  // namespace

bool raise_uia_notification(const QWindow* window, const QString& text, const QString& activity)
{
    const UiaFunctions& uia = uia_functions();
    if (!window || !window->handle() || !uia.host_provider_from_hwnd || !uia.raise_notification_event)
        return false;
    IUnknown* provider = nullptr;
    if (FAILED(uia.host_provider_from_hwnd(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return false;
    const SystemString display(text);
    const SystemString activity_id(activity);
    const HRESULT raised = uia.raise_notification_event(provider, NOTIFICATION_KIND_OTHER,
                                                        NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT,
                                                        display.get(), activity_id.get());
    provider->Release();
    return SUCCEEDED(raised);
}
