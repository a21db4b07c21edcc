#pragma once

#include <QString>

#include <filesystem>

// The install directory: the folder that holds the program's own file, absolute, with
// links resolved. Every data file and the speech work file are found from here.
std::filesystem::path base_dir();

std::filesystem::path icon_path();              // the optional window icon, icona.ico
std::filesystem::path meteo_icons_path();       // the day sprite sheet
std::filesystem::path meteo_icons_night_path(); // the night sprite sheet
std::filesystem::path fonts_dir();              // the theme's font files

// A path as Qt's text and back. On Windows both go through UTF-16, the file system's own
// encoding, never through a narrow string, which there would be the ANSI code page and lose
// every character outside it; elsewhere paths are UTF-8.
QString path_to_qstring(const std::filesystem::path& path);
std::filesystem::path qstring_to_path(const QString& text);
