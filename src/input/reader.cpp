// src/input/reader.cpp - the card-image reader (stub until the real reader lands).
#include "input/reader.h"

reader_hooks reader_hook;

void init_reader() {}
void reset_reader() {}
void open_source_reading() {}
int read_line() { return LC_EOF; }
int next_raw_char() { return END_OF_INPUT; }
void push_char(int) {}
void push_text(const char *) {}
void end_at_line_end() {}
void end_at_statement_end() {}
std::string label_text() { return ""; }
std::string read_rest_as_comment() { return ""; }
std::string read_rest_as_literal() { return ""; }
int current_line_class() { return LC_EOF; }
const char *line_buffer() { return ""; }
void set_no_comments(bool) {}
bool no_comments() { return false; }
void keep_comment(const std::string &) {}
int pending_comments() { return 0; }
std::string take_comment() { return ""; }
void drop_comment() {}
