// src/driver/paths.cpp - default extensions and the output-path rule.
#include "driver/paths.h"

#include <climits>
#include <unistd.h>

#include "options/settings.h"

size_t path_base_start(const std::string &path, bool colon_too) {
    size_t cut = path.find_last_of(colon_too ? "/\\:" : "/\\");
    return cut == std::string::npos ? 0 : cut + 1;
}

// A dot before the last separator belongs to a directory, so it is not an extension: in "a.d/x"
// the dot at 1 lies before the base start 4, giving npos.
static size_t extension_start(const std::string &path) {
    size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < path_base_start(path, false) ? std::string::npos
                                                                          : dot;
}

bool has_extension(const std::string &path) { return extension_start(path) != std::string::npos; }

// When there is no extension, npos makes substr keep the whole path, so "a.d/x" with ".c" becomes
// "a.d/x.c".
std::string replace_extension(const std::string &path, const std::string &ext) {
    return path.substr(0, extension_start(path)) + ext;
}

// With an output directory, a ':' also cuts the name, and the directory is prefixed with no
// separator added.
std::string output_path(const std::string &source, const std::string &ext) {
    if (opts.output_dir.empty()) return replace_extension(source, ext);
    return opts.output_dir + replace_extension(source.substr(path_base_start(source, true)), ext);
}

std::string with_default_extension(const std::string &name) {
    return has_extension(name) ? name : name + opts.fortran_ext;
}

// Where an install puts the home folder, relative to the folder of korv itself.
static const char *const HOME_FROM_BIN = "/../include/korva";

std::string installed_home() {
    char exe[PATH_MAX];
    // readlink does not null-terminate, so the string is built from the returned length n.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    std::string self(exe, (size_t)n);
    size_t cut = self.rfind('/');
    if (cut == std::string::npos) return "";
    std::string home = self.substr(0, cut) + HOME_FROM_BIN;
    // The home is accepted only if kvproto.h there is readable.
    return access((home + "/kvproto.h").c_str(), R_OK) == 0 ? home : "";
}
