#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// espeak-ng, the system's Italian voice on Linux, which speaks the announcements where Piper
// is missing.

// The espeak-ng program found on PATH, or an empty path when there is none.
std::filesystem::path find_espeak();

// Runs espeak-ng with the Italian female voice, the text on its standard input as UTF-8, to
// write the WAV file, and waits for it to end. espeak-ng exits 0 when it cannot write the file
// and writes no file for an empty text, so the file is checked afterwards: it must be a WAV
// file that holds sound. Throws std::runtime_error with an Italian description when espeak-ng
// cannot be started, fails, has not ended within the time limit (it is killed then), or has
// left no sound in the file.
void run_espeak(const std::filesystem::path& program, const std::filesystem::path& output, const std::string& text,
                std::chrono::milliseconds time_limit);
