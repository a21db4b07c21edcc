#include "speech/espeak.h"

#include "core/paths.h"
#include "speech/child_process.h"
#include "speech/sound_player.h"

#include <QProcess>
#include <QStandardPaths>

#include <stdexcept>

namespace {

// Italian with the third female variant: the settings' voice is "femminile".
constexpr char ESPEAK_VOICE[] = "it+f3";

// What espeak-ng wrote on standard error, on one line.
std::string one_line(QByteArray text)
{
    return text.replace('\n', ' ').trimmed().toStdString();
}

}  // namespace

std::filesystem::path find_espeak()
{
    return qstring_to_path(QStandardPaths::findExecutable(QStringLiteral("espeak-ng")));
}

void run_espeak(const std::filesystem::path& program, const std::filesystem::path& output, const std::string& text,
                std::chrono::milliseconds time_limit)
{
    QProcess espeak;
    espeak.setProgram(path_to_qstring(program));
    // -b 1: the text is UTF-8; --stdin: read it whole from standard input; -w: write a WAV file.
    espeak.setArguments({"-v", ESPEAK_VOICE, "-b", "1", "--stdin", "-w", path_to_qstring(output)});
    espeak.setStandardOutputFile(QProcess::nullDevice());
    run_with_input(espeak, text, time_limit, "espeak-ng");

    const std::string errors = one_line(espeak.readAllStandardError());
    if (espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0)
        throw std::runtime_error("espeak-ng è terminato con il codice " + std::to_string(espeak.exitCode()) +
                                 (errors.empty() ? "" : ": " + errors));
    const auto length = wav_duration(output);
    if (!length || length->count() == 0)
        throw std::runtime_error("espeak-ng non ha scritto un suono in " + path_to_qstring(output).toStdString() +
                                 (errors.empty() ? "" : ": " + errors));
}
