#include "speech/espeak.h"

#include "core/paths.h"
#include "speech/child_process.h"
#include "speech/synthesis.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Italian with the third female variant: the settings' voice is "femminile".
constexpr char ESPEAK_VOICE[] = "it+f3";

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
    check_synthesis(espeak, "espeak-ng", output);
}
