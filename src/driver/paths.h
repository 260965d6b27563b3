// src/driver/paths.h - file-name composition: default extensions and the output-path rule.
#pragma once

#include <string>

// Position just after the last directory separator ('/', '\\' and, where asked, ':'), or 0.
size_t path_base_start(const std::string &path, bool colon_too);
// Whether the name's last component has an extension.
bool has_extension(const std::string &path);
// The name with the text from its last '.' (after the last separator) dropped, then `ext` added.
std::string replace_extension(const std::string &path, const std::string &ext);
// The output-path rule: without an output directory the source name with its extension
// replaced; with one, that directory followed by the name's last component, extension replaced.
std::string output_path(const std::string &source, const std::string &ext);
// The input name with the default FORTRAN extension added when it has none.
std::string with_default_extension(const std::string &name);
// An installed korv's home: the folder of the run-time headers, kvproto.h and korv.cfg,
// PREFIX/include/korva beside PREFIX/bin/korv (found from the executable's own path); empty when
// korv does not run from an installation.
std::string installed_home();
