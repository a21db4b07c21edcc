#pragma once

#include <QString>

#include <chrono>
#include <filesystem>
#include <optional>

// Plays a WAV file through the system's sound player and returns when the sound has ended:
// PowerShell's .NET sound player on Windows, elsewhere the first of pw-play, paplay and
// aplay found on PATH. Throws std::runtime_error with an Italian description when no player
// is found or starts, when the player ends with a failure, or when it has not ended within
// the time limit (it is killed then).
void play_wav_to_end(const std::filesystem::path& wav, std::chrono::milliseconds time_limit);

// How long the sound of a PCM WAV file lasts, from its header's byte rate and data size
// (rounded up to a whole millisecond); nothing when the file cannot be read or its header
// has no byte rate or no data chunk.
std::optional<std::chrono::milliseconds> wav_duration(const std::filesystem::path& wav);

// The PowerShell command that plays a WAV file to its end. The path stands in a single-quoted
// string with every quote character doubled, so no file name can be read as code.
QString powershell_play_command(const QString& wav_path);
