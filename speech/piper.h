#pragma once

#include <QtGlobal>

#include <chrono>
#include <filesystem>
#include <string>

// File name of the Piper program inside its folder.
#ifdef Q_OS_WIN
inline constexpr char PIPER_PROGRAM_NAME[] = "piper.exe";
#else
inline constexpr char PIPER_PROGRAM_NAME[] = "piper";
#endif

// What one Piper run gave back. It succeeded when it ended normally with exit code 0.
struct PiperRun {
    bool succeeded = false;
    std::string standard_output;
    std::string standard_error;
};

// Runs Piper without a window, in its own folder, with the text on its standard input as
// UTF-8, and waits for it to end: the voice model and the WAV file to write are passed as
// arguments (by names relative to the piper folder where they lie in it or beside it), at a
// length scale of 1.15, with its espeak-ng-data folder named relative to the piper folder. Throws std::runtime_error if it cannot be started, or
// if it has not ended within the time limit (it is killed then).
PiperRun run_piper(const std::filesystem::path& program, const std::filesystem::path& model,
                   const std::filesystem::path& output, const std::string& text,
                   std::chrono::milliseconds time_limit);
