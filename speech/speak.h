#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

// Speech output: the only place where the program makes sound. Piper, in the "piper" folder
// of the install directory, turns the text into "response.wav" (in the install directory, or
// in the user's own folder when that one cannot be written: see speech_output_file), which is
// then played to its end; where Piper is missing, the system's Italian voice makes the file
// instead: espeak-ng on Linux, Windows' own voice through PowerShell on Windows. Announcements run one at a time, in the order in which they were started.
// Nothing is thrown and the window is never touched: every problem is a line on standard
// output and the announcement is dropped.

// How long each program of an announcement may run before it is killed and reported, so that
// one that never ends cannot hold up the announcements after it.
struct SpeechTimeLimits {
    std::chrono::milliseconds piper = std::chrono::seconds(60);
    // The player may run for the sound's length, read from the WAV header, plus this margin...
    std::chrono::milliseconds player_margin = std::chrono::seconds(30);
    // ...or for this long when the header cannot be read.
    std::chrono::milliseconds player_unknown_length = std::chrono::seconds(90);
};

// Speaks the text and returns when the sound has ended (or at the first failure).
void speak(const std::string& text);

// Starts speaking the text on a thread of its own and returns at once. Announcements keep
// the order of these calls; nothing waits for them.
void speak_in_background(std::string text);

// The same with the install directory and the time limits given, and for speak the stream
// that takes the report lines, so tests can use a fake install.
void speak(const std::string& text, const std::filesystem::path& install_dir, std::ostream& report,
           const SpeechTimeLimits& limits = {});
void speak_in_background(std::string text, std::filesystem::path install_dir, SpeechTimeLimits limits = {});
