// src/storage/common_files.cpp - the COMMON project files. COMMON translation is not built yet,
// so there are no blocks to read or write.
#include "storage/common_files.h"

void read_common_sizes(const std::string &) {}
void write_common_sizes(const std::string &) {}
void write_common_externs(const std::string &) {}
void write_common_definitions(const std::string &) {}
void reset_common_file_state() {}
