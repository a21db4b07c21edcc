#pragma once

#include <filesystem>
#include <string>

class QProcess;

// A speech synthesiser that is its own program (espeak-ng, the Windows system voice) writing an
// announcement's sound into a WAV file.

// Checks what a synthesiser that has ended left: it must have ended normally with exit code 0,
// and the file must be a WAV file that holds sound, since a synthesiser may exit 0 without
// writing. Throws std::runtime_error with an Italian description otherwise: "<name> è
// terminato con il codice N: <its standard error>" or "<name> non ha scritto un suono in
// <file>: <its standard error>".
void check_synthesis(QProcess& finished, const std::string& name, const std::filesystem::path& output);
