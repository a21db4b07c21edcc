#pragma once

#include <filesystem>

// Where an announcement's sound is written before it is played: "response.wav" in the install
// directory. Elsewhere than on Windows the program may live in a folder that its users cannot
// write, such as /opt/brivola: when no file can be created in the install directory, the
// sound goes to a "brivola" folder in the user's runtime folder ($XDG_RUNTIME_DIR, or Qt's
// /tmp/runtime-<user> when that is unset), or in the user's cache folder when Qt has no usable
// runtime folder. That folder may not exist yet.
std::filesystem::path speech_output_file(const std::filesystem::path& install_dir);
