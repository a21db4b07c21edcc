/*
 * Judges an ended synthesiser first by how its process finished, then by the length of the WAV
 * file it left, and appends its standard error to either failure message.
 */
#include "speech/synthesis.h"

#include "core/paths.h"
#include "speech/sound_player.h"

#include <QProcess>

#include <stdexcept>

namespace {

// What the synthesiser wrote on standard error, on one line, behind ": " when there is any.
std::string reason(QByteArray errors)
{
    errors.replace('\r', ' ').replace('\n', ' ');
    const std::string text = errors.trimmed().toStdString();
    return text.empty() ? "" : ": " + text;
}

}  // namespace

void check_synthesis(QProcess& finished, const std::string& name, const std::filesystem::path& output)
{
    const std::string errors = reason(finished.readAllStandardError());
    // After a crash the exit code means nothing, so the exit status is tested too.
    if (finished.exitStatus() != QProcess::NormalExit || finished.exitCode() != 0)
        throw std::runtime_error(name + " è terminato con il codice " + std::to_string(finished.exitCode()) + errors);
    const auto length = wav_duration(output);
    // Lengths are rounded up, so zero means no sound data, not a very short sound.
    if (!length || length->count() == 0)
        throw std::runtime_error(name + " non ha scritto un suono in " + path_to_qstring(output).toStdString() +
                                 errors);
}
