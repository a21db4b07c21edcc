#pragma once

#include <filesystem>

// The install directory: the folder that holds the program's own file, absolute, with
// links resolved. Every data file and the speech work file are found from here.
std::filesystem::path base_dir();

std::filesystem::path icon_path();              // the optional window icon, icona.ico
std::filesystem::path meteo_icons_path();       // the day sprite sheet
std::filesystem::path meteo_icons_night_path(); // the night sprite sheet
