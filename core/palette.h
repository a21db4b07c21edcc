#pragma once

// The window's palette: ten named day colours, as "#RRGGBB" texts with upper-case digits, and
// their night counterparts. Widgets are given colours only as these texts, a few single-use
// literals, or "transparent", so that the night palette can swap them by exact match.

// The day palette.
inline constexpr const char* BG_COLOR = "#0E1A26";
inline constexpr const char* PANEL_COLOR = "#162738";
inline constexpr const char* PANEL_COLOR_2 = "#1B3043";
inline constexpr const char* ROW_COLOR = "#122231";
inline constexpr const char* ACCENT_COLOR = "#2D8CFF";
inline constexpr const char* TEXT_COLOR = "#F2F6FA";
inline constexpr const char* SECONDARY_TEXT = "#AFC0D0";
inline constexpr const char* GREEN = "#43C77A";
inline constexpr const char* RED = "#F06464";
inline constexpr const char* BORDER_COLOR = "#29445A";

// The night palette: each day colour's darker counterpart, in force between sunset and
// sunrise at the monitored place.
inline constexpr const char* BG_COLOR_NIGHT = "#08111A";
inline constexpr const char* PANEL_COLOR_NIGHT = "#101D29";
inline constexpr const char* PANEL_COLOR_2_NIGHT = "#142533";
inline constexpr const char* ROW_COLOR_NIGHT = "#0C1924";
inline constexpr const char* ACCENT_COLOR_NIGHT = "#2878D6";
inline constexpr const char* TEXT_COLOR_NIGHT = "#DCE5EC";
inline constexpr const char* SECONDARY_TEXT_NIGHT = "#8FA2B3";
inline constexpr const char* GREEN_NIGHT = "#3AA86A";
inline constexpr const char* RED_NIGHT = "#CC5555";
inline constexpr const char* BORDER_COLOR_NIGHT = "#20394C";
