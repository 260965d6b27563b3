// src/input/include_stack.cpp - the stack of open source files (stub until the real one lands).
#include "input/include_stack.h"

reader_modes reader_mode;

std::string push_source(const std::string &name, const std::string &) { return name; }
int pop_source() { return -1; }
void close_all_sources() {}
const char *current_file_name() { return nullptr; }
long current_line() { return 0; }
int source_depth() { return -1; }
const char *file_name_at(int) { return nullptr; }
include_level *top_source() { return nullptr; }
std::string expand_env_names(const std::string &name) { return name; }
bool is_comment_directive(char *) { return false; }
void reset_include_stack() {}
