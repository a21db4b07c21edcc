#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Windows' own Italian voice (a SAPI 5 voice such as "Microsoft Elsa Desktop"), which speaks the
// announcements where Piper is missing, through Windows PowerShell and System.Speech.

// Writes the text as 22,050 Hz 16-bit mono PCM into the WAV file with an enabled Italian (it-IT)
// voice of the system, a female one where there is one, and returns the voice's name. The
// PowerShell script is a fixed text: the announcement and the file's path reach it only as
// environment variables of the child, so no text or path can change what runs. Throws
// std::runtime_error with an Italian description when no Italian voice is installed (saying
// what to do, with the Piper folder's path), when PowerShell cannot be started, fails or has
// not ended within the time limit (it is killed then), or has left no sound in the file.
std::string speak_with_system_voice(const std::filesystem::path& output, const std::string& text,
                                    std::chrono::milliseconds time_limit, const std::filesystem::path& piper_folder);
