#pragma once

#include <QString>

#include <filesystem>

// Plays a WAV file through the system's sound player and returns when the sound has ended:
// PowerShell's .NET sound player on Windows, elsewhere the first of pw-play, paplay and
// aplay found on PATH. Throws std::runtime_error with an Italian description when no player
// is found or starts, or when the player ends with a failure.
void play_wav_to_end(const std::filesystem::path& wav);

// The PowerShell command that plays a WAV file to its end. The path stands in a single-quoted
// string with every quote character doubled, so no file name can be read as code.
QString powershell_play_command(const QString& wav_path);
