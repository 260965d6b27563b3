// src/storage/common_files.cpp - the COMMON project files. COMMON translation is not built yet,
// so there are no blocks to read or write.
#include "storage/common_files.h"

void read_comsiz(const std::string &) {}
void write_comsiz(const std::string &) {}
void write_projexts(const std::string &) {}
void write_projextd(const std::string &) {}
void reset_common_file_state() {}
