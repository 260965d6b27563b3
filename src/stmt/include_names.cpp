// src/stmt/include_names.cpp - header names known to the run and the include-name table.
#include "stmt/include_names.h"

#include <algorithm>
#include <vector>

static std::vector<std::string> known_headers;

void register_known_header(const std::string &name) {
    if (!is_known_header(name)) known_headers.push_back(name);
}

bool is_known_header(const std::string &name) {
    return std::find(known_headers.begin(), known_headers.end(), name) != known_headers.end();
}

// The table's entries are consumed by INCLUDE statement translation, which is not built yet;
// a missing table is normal.
void read_include_name_table(const std::string &) {}

void reset_include_file_state() {}

void reset_include_names() { known_headers.clear(); }
