/*
 * Points a process at Windows PowerShell and sets its arguments and hidden window; starting it is
 * left to the caller.
 */
#include "speech/powershell.h"

#include "speech/child_process.h"

#include <QProcess>

#include <stdexcept>
#include <string>

#include <windows.h>

void prepare_powershell(QProcess& process, const QStringList& arguments)
{
    wchar_t system_folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(system_folder, MAX_PATH);
    // When the buffer is too small the call returns the size needed, not the length written.
    if (length == 0 || length >= MAX_PATH)
        throw std::runtime_error("cartella di sistema non trovata (codice " + std::to_string(GetLastError()) + ")");
    process.setProgram(QString::fromWCharArray(system_folder, static_cast<int>(length)) +
                       QStringLiteral("\\WindowsPowerShell\\v1.0\\powershell.exe"));
    process.setArguments(arguments);
    start_without_window(process);
}
