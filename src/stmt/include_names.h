// src/stmt/include_names.h - header names known to the run and the include-name table.
#pragma once

#include <string>

// Headers whose includes stay C includes (the standard and run-time headers, prototype files).
void register_known_header(const std::string &name);
bool is_known_header(const std::string &name);
// Reads "incfname.tbl" when it exists: FORTRAN include names and the C headers made from them.
void read_include_name_table(const std::string &path);
// Per file: forget which include files were seen.
void reset_include_file_state();
void reset_include_names();
