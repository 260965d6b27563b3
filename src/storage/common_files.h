// src/storage/common_files.h - the run-wide COMMON project files: the size file kvcomsiz.dat,
// the extern header projexts.h and the definition file projextd.c.
#pragma once

#include <string>

void read_comsiz(const std::string &path);
void write_comsiz(const std::string &path);
void write_projexts(const std::string &path);
void write_projextd(const std::string &path);
// Per file: forget the COMMON blocks met in the previous file.
void reset_common_file_state();
