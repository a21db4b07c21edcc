#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <string>

class QProcess;

// Piper and the sound player are separate programs; these helpers keep a slow or stuck one from
// holding up speech, and on Windows keep them from opening windows of their own.

// Waits for a started process to end. When it has not ended within the limit, kills it and
// throws std::runtime_error with an Italian description: "<name> non è terminato entro N
// secondi ed è stato interrotto".
void finish_within(QProcess& process, std::chrono::milliseconds limit, const std::string& name);

// Starts a prepared process, writes the text to its standard input and closes it, then waits
// for it as finish_within does. Throws std::runtime_error "impossibile avviare <name>: <reason>"
// when it cannot be started.
void run_with_input(QProcess& process, const std::string& text, std::chrono::milliseconds limit,
                    const std::string& name);

// Win32 process-creation values, fixed by the API (CreateProcess and STARTUPINFO), repeated here
// so that the logic below builds and is tested on every platform.
inline constexpr std::uint32_t WIN_CREATE_NO_WINDOW = 0x08000000;
inline constexpr std::uint32_t WIN_STARTF_USESHOWWINDOW = 0x00000001;
inline constexpr std::uint16_t WIN_SW_HIDE = 0;

// What CreateProcess is told about a child's window: its creation flags, and STARTUPINFO's
// dwFlags and wShowWindow.
struct ChildCreation {
    std::uint32_t creation_flags = 0;
    std::uint32_t startup_flags = 0;
    std::uint16_t show_window = 0;

    bool operator==(const ChildCreation&) const = default;
};

// Piper and PowerShell are console programs, and this program has no console of its own when
// started from Explorer: each child would open a console window. This adds "no console window"
// and "first window hidden" to what Qt asked for, keeping every flag it set (such as the one
// that marks its environment block as UTF-16).
ChildCreation without_window(ChildCreation creation);

#ifdef Q_OS_WIN
// Starts the process as without_window says.
void start_without_window(QProcess& process);
#endif
