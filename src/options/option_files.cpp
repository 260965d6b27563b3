// src/options/option_files.cpp - reading configuration, project and option files as words, and
// finding korv.cfg through the search path.
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "diag/diag.h"
#include "options/options.h"

const char *const CONFIG_FILE_NAME = "korv.cfg";

// Files being read, outermost first, identified by device and inode so that a file reached
// again under another spelling is still recognised.
static std::vector<std::pair<dev_t, ino_t>> files_being_read;

struct file_closer {
    void operator()(FILE *f) const { fclose(f); }
};
using file_ptr = std::unique_ptr<FILE, file_closer>;

// fopen that refuses directories (which open for reading on this system).
static FILE *open_file(const std::string &path, const char *mode) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    return fopen(path.c_str(), mode);
}

bool readable_file(const std::string &path) {
    file_ptr f(open_file(path, "r"));
    return f != nullptr;
}

// word = any characters but white space; a word beginning with '#' comments out its line.
void read_option_file(FILE *file, word_source src) {
    file_ptr f(file);
    std::string word;
    auto flush = [&] {
        if (!word.empty()) process_word(std::exchange(word, std::string()), src);
    };
    for (int c; (c = getc(f.get())) != EOF;) {
        if (isspace(c)) {
            flush();
        } else if (word.empty() && c == '#') {
            while ((c = getc(f.get())) != EOF && c != '\n') {
            }
        } else if (word.size() == MAX_FILE_WORD) {
            limit_error("option file word size");
        } else {
            word += (char)c;
        }
    }
    flush();
}

// Pops the file from files_being_read however its reading ends.
struct reading_guard {
    reading_guard(dev_t dev, ino_t ino) { files_being_read.emplace_back(dev, ino); }
    ~reading_guard() { files_being_read.pop_back(); }
};

// Reads an open file that must not be one of the files being read already.
static void read_tracked(FILE *f, const std::string &path, word_source src) {
    struct stat st {};
    fstat(fileno(f), &st);
    for (const auto &[dev, ino] : files_being_read)
        if (dev == st.st_dev && ino == st.st_ino) {
            fclose(f);
            fatal("Project or option file names itself -- " + path);
        }
    reading_guard guard(st.st_dev, st.st_ino);
    read_option_file(f, src);
}

void read_named_option_file(const std::string &path, word_source src) {
    FILE *f = open_file(path, "r");
    if (!f) cannot_open(path);
    read_tracked(f, path, src);
}

void read_config_file(const std::string &search_path) {
    FILE *f = find_in_search_path(CONFIG_FILE_NAME, search_path, "r");
    if (!f)
        notice_warning(
            strf("could not find (or open) configuration file \"%s\"", CONFIG_FILE_NAME));
    else
        read_tracked(f, CONFIG_FILE_NAME, WS_CONFIG);
}

static bool is_separator(char c) { return c == '/' || c == '\\' || c == ':'; }

std::string as_directory(const std::string &dir) {
    return dir.empty() || is_separator(dir.back()) ? dir : dir + '/';
}

FILE *find_in_search_path(const std::string &name, const std::string &search_path,
                          const char *mode) {
    if (FILE *f = open_file(name, mode)) return f;
    size_t cut = name.find_last_of("/:\\");
    std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    for (size_t at = 0; !search_path.empty() && at <= search_path.size();) {
        size_t end = search_path.find_first_of(";:", at);
        if (end == std::string::npos) end = search_path.size();
        std::string path = search_path.substr(at, end - at);
        if (!path.empty() && !is_separator(path.back())) path += '/';
        if (FILE *f = open_file(path + base, mode)) return f;
        at = end + 1;
    }
    return open_file(base, mode);
}

std::string make_search_path(const char *home, const char *path) {
    std::string first = home ? home : "";
    while (!first.empty() && isspace((unsigned char)first.back()))
        first.pop_back();
    std::string rest = path ? path : "";
    if (first.empty()) return rest;
    if (first.back() != ';' && first.back() != ':') first += ';';
    return first + rest;
}

std::string search_path_from_env() {
    const char *home = getenv("KVHOME");
    if (!home) home = getenv("kvhome");
    return make_search_path(home, getenv("PATH"));
}
