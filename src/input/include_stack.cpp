// src/input/include_stack.cpp - the stack of open source files: opening by the search rule,
// $NAME expansion in file names, closing, and the file and line that messages name.
#include "input/include_stack.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>

#include "diag/diag.h"

reader_modes reader_mode;

static include_level levels[MAX_INCLUDE_LEVELS];
static int top = -1;
static std::string ended_name; // the bottom file once it has ended
static long ended_lines = 0;

// The name's last path component: after the last '/', '\' or ':'.
static std::string base_name(const std::string &name) {
    size_t cut = name.find_last_of("/\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Opens a regular file for reading; directories and the like count as not found.
static FILE *open_regular(const std::string &path) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    return f;
}

// Joins a directory of the search list and a file name with '/' unless the directory is empty
// or already ends in a separator.
static std::string join_dir(const std::string &dir, const std::string &base) {
    if (dir.empty() || dir.back() == '/' || dir.back() == '\\') return dir + base;
    return dir + "/" + base;
}

FILE *open_in_search_path(const std::string &name, const std::string &dirs, std::string &opened) {
    std::string base = base_name(name);
    if (FILE *f = open_regular(name)) return opened = name, f;
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t to = dirs.find_first_of(";:", from);
        if (to == std::string::npos) to = dirs.size();
        std::string dir = dirs.substr(from, to - from);
        if (!dir.empty()) {
            std::string path = join_dir(dir, base);
            if (FILE *f = open_regular(path)) return opened = path, f;
        }
        from = to + 1;
    }
    if (FILE *f = open_regular(base)) return opened = base, f;
    return nullptr;
}

// $NAME: '$', a letter, then letters and digits, at most MAX_ENV_NAME characters.
std::string expand_env_names(const std::string &name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        if (name[i] != '$' || i + 1 >= name.size() || !isalpha((unsigned char)name[i + 1])) {
            out += name[i++];
            continue;
        }
        size_t end = i + 1;
        while (end < name.size() && end - i - 1 < MAX_ENV_NAME && isalnum((unsigned char)name[end]))
            ++end;
        std::string var = name.substr(i + 1, end - i - 1);
        const char *value = getenv(var.c_str());
        out += value ? std::string(value) : name.substr(i, end - i);
        i = end;
    }
    return out;
}

std::string push_source(const std::string &name, const std::string &dirs) {
    if (top + 1 >= MAX_INCLUDE_LEVELS) fatal_at("include files nested too deeply");
    std::string expanded = expand_env_names(name);
    std::string opened;
    FILE *f =
        expanded.size() <= MAX_INCLUDE_NAME ? open_in_search_path(expanded, dirs, opened) : nullptr;
    if (!f) cannot_open(expanded);
    if (top < 0) ended_name.clear();
    include_level &lv = levels[++top];
    lv.inc_name = opened;
    lv.inc_file = f;
    lv.inc_line = 0;
    return opened;
}

int pop_source() {
    if (top < 0) return top;
    include_level &lv = levels[top];
    if (lv.inc_file) fclose(lv.inc_file);
    if (top == 0) {
        ended_name = lv.inc_name;
        ended_lines = lv.inc_line;
    }
    lv = include_level{};
    return --top;
}

void close_all_sources() {
    while (top >= 0)
        pop_source();
}

const char *current_file_name() { return top < 0 ? nullptr : levels[top].inc_name.c_str(); }
long current_line() { return top < 0 ? 0 : levels[top].inc_line; }
int source_depth() { return top; }
include_level *top_source() { return top < 0 ? nullptr : &levels[top]; }

const char *file_name_at(int level) {
    return level < 0 || level > top ? nullptr : levels[level].inc_name.c_str();
}

const char *ended_file_name() { return ended_name.empty() ? nullptr : ended_name.c_str(); }
long ended_file_lines() { return ended_lines; }

void reset_include_stack() {
    close_all_sources();
    ended_name.clear();
    ended_lines = 0;
    reader_mode = reader_modes{};
}
