#include "app/application.h"
#include "app/startup_preparation.h"
#include "core/background_work.h"
#include "core/paths.h"
#include "core/runtime_folder_warning.h"
#include "toolkit/theme.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

// A Windows GUI program gets no console: started from Explorer it opens no window beside its
// own, but started from a console its standard output would go nowhere. Writes to the console
// it was started from, so the diagnostic lines ("Errore TTS: ...") are seen there; a stream
// the console redirected to a file or a pipe is left as it is.
void use_parent_console()
{
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    const bool out_unset = unset(STD_OUTPUT_HANDLE);
    const bool err_unset = unset(STD_ERROR_HANDLE);
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    FILE* reopened = nullptr;
    if (out_unset && freopen_s(&reopened, "CONOUT$", "w", stdout) == 0)
        std::cout.clear();
    if (err_unset && freopen_s(&reopened, "CONOUT$", "w", stderr) == 0)
        std::cerr.clear();
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    use_parent_console();
#endif
    silence_runtime_folder_warning();
    return_large_blocks_to_system();
    share_one_allocator_pool();
    prepare_background_work();
    FontConfigurationWarmUp fonts;
    QApplication app(argc, argv);
    // Ties the window to its desktop entry where the display server matches them by name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVOLA_APP_ID));
    fonts.wait();
    register_theme_fonts(path_to_qstring(fonts_dir()));
    return run_brivola(app);
}
