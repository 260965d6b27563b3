// src/input/include_stack.h - the stack of open source files and the comment directives.
//
// Level 0 is the file named on the command line (or a macro file); the levels above it are the
// files opened by the preprocessor's include and by INCLUDE statements. The reader always reads
// from the top level. The stack also names the file and line of every message.
#pragma once

#include <cstdio>
#include <string>

// Limits.
constexpr int MAX_INCLUDE_LEVELS = 8; // levels 0..7
constexpr int MAX_ENV_NAME = 32;      // characters of a $NAME in an include name
constexpr int MAX_INCLUDE_NAME = 255; // characters of an expanded include name

// One open source file.
struct include_level {
    std::string inc_name;     // the path under which the file was opened
    FILE *inc_file = nullptr; // the open file, or null
    long inc_line = 0;        // lines read so far: the line number of the current line
};

// Reader modes switched by comment directives; both persist across files until switched.
struct reader_modes {
    bool literal = false;       // ~lit_on: every other line is C text passed through
    bool cdc5_sequence = false; // ~cdc5seq_on: every line begins with a sequence number
};
extern reader_modes reader_mode;

// Opens `name` ($NAME expanded) as the new top level, searching `dirs` (a list split at ';'
// and ':'); returns the path opened. Too deep: located fatal error; not found: fatal error.
std::string push_source(const std::string &name, const std::string &dirs);
// Closes the top file and removes its level (nothing when empty); returns the new top.
int pop_source();
// Closes every level (end of run, fatal errors).
void close_all_sources();
// Opens `name` by the search rule: as given, then each directory of `dirs` joined with the
// name's last path component, then that component alone. Sets `opened`; null when none opens.
FILE *open_in_search_path(const std::string &name, const std::string &dirs, std::string &opened);

const char *current_file_name();     // top level's path, or null when empty
long current_line();                 // top level's line number, or 0
int source_depth();                  // top level number, -1 when empty
const char *file_name_at(int level); // path of that level, or null above the top
include_level *top_source();         // the top level's record, or null when empty
// The bottom file after it has ended, so that messages at the end of input still name it:
// its path (null when none has ended since the last push at level 0) and line count.
const char *ended_file_name();
long ended_file_lines();

// Expands every $NAME whose environment variable is set (unset names stay as written).
std::string expand_env_names(const std::string &name);

// Whether `line` (column 1 first, no newline) is a comment directive; carries it out. The
// cdc5seq_on form changes its '~' to '-' in place, so the line reads as an ordinary comment.
bool is_comment_directive(char *line);

// Closes every file and switches both modes off (tests, start of a run).
void reset_include_stack();
