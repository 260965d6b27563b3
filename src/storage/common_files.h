// src/storage/common_files.h - the run-wide COMMON project files: the size file kvcomsiz.dat,
// the extern header projexts.h and the definition file projextd.c.
#pragma once

#include <string>

void read_common_sizes(const std::string &path);
void write_common_sizes(const std::string &path);
void write_common_externs(const std::string &path);
void write_common_definitions(const std::string &path);
// Per file: forget the COMMON blocks met in the previous file.
void reset_common_file_state();
