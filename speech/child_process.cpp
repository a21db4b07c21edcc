/*
 * Runs a child process to its end under a time limit. run_with_input starts it, feeds its standard
 * input and leaves the waiting to finish_within, which also serves callers that start a process
 * themselves. The window settings are worked out on plain values by without_window, and the
 * Windows part copies them out of Qt's structure and back.
 */
#include "speech/child_process.h"

#include <QProcess>

#include <algorithm>
#include <climits>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// How long to wait for a killed process to be gone; a kill is not refused, so this is only a
// guard against waiting forever.
constexpr int KILL_WAIT_MS = 5000;

// A limit in seconds to one decimal, the decimal left out when it is zero: "60 secondi",
// "31.5 secondi", "1 secondo".
std::string seconds_text(std::chrono::milliseconds span)
{
    // Adding 50 rounds to the nearest tenth: 31460 ms gives 315, said as 31.5.
    const long long tenths = (span.count() + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + (tenths == 10 ? " secondo" : " secondi");
}

}  // namespace

void finish_within(QProcess& process, std::chrono::milliseconds limit, const std::string& name)
{
    // waitForFinished takes an int and waits forever on a negative one, so the limit is held
    // between 0 and INT_MAX.
    const auto wait_ms = static_cast<int>(std::clamp<long long>(limit.count(), 0, INT_MAX));
    // waitForFinished also returns false for a process that had already ended, so the state is
    // asked too.
    if (process.waitForFinished(wait_ms) || process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(KILL_WAIT_MS);
    throw std::runtime_error(name + " non è terminato entro " + seconds_text(limit) + " ed è stato interrotto");
}

void run_with_input(QProcess& process, const std::string& text, std::chrono::milliseconds limit,
                    const std::string& name)
{
    process.start();
    if (!process.waitForStarted(-1))
        throw std::runtime_error("impossibile avviare " + name + ": " + process.errorString().toStdString());
    process.write(text.data(), static_cast<qint64>(text.size()));
    // A child that reads its input to the end would otherwise keep waiting until the limit killed
    // it.
    process.closeWriteChannel();
    finish_within(process, limit, name);
}

ChildCreation without_window(ChildCreation creation)
{
    creation.creation_flags |= WIN_CREATE_NO_WINDOW;
    // Windows reads the show_window value only when this flag is set.
    creation.startup_flags |= WIN_STARTF_USESHOWWINDOW;
    creation.show_window = WIN_SW_HIDE;
    return creation;
}

#ifdef Q_OS_WIN
static_assert(WIN_CREATE_NO_WINDOW == CREATE_NO_WINDOW && WIN_STARTF_USESHOWWINDOW == STARTF_USESHOWWINDOW &&
              WIN_SW_HIDE == SW_HIDE);

void start_without_window(QProcess& process)
{
    // Qt calls this from start(), just before it creates the process, so it must be set earlier.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        const ChildCreation hidden = without_window(
            {arguments->flags, arguments->startupInfo->dwFlags, arguments->startupInfo->wShowWindow});
        arguments->flags = hidden.creation_flags;
        arguments->startupInfo->dwFlags = hidden.startup_flags;
        arguments->startupInfo->wShowWindow = hidden.show_window;
    });
}
#endif
