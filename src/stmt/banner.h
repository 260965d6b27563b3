// src/stmt/banner.h - the start-up banner and the banner comment at the head of every C file.
#pragma once

constexpr const char *KORVA_VERSION = "5.0";
constexpr const char *KORVA_RELEASED = "7-21-2004";
constexpr int BANNER_OPTION_WIDTH = 75;   // the option summary wraps before this length

// The title and version, centred, on standard error.
void show_banner();
// Translation date and time, then the options given, as C comments into Hold.
void write_banner_comment();
