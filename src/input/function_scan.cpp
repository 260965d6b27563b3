// src/input/function_scan.cpp - the quick look for FUNCTION statements in the run's source files.
#include "input/function_scan.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "input/reader.h"

static std::unordered_set<std::string> defined_functions;

// Type words that may stand before FUNCTION, blanks removed.
static const char *const type_prefixes[] = {
    "DOUBLEPRECISION", "DOUBLECOMPLEX", "INTEGER", "REAL", "COMPLEX", "LOGICAL", "CHARACTER",
    "BYTE", "RECURSIVE", "PURE", "ELEMENTAL",
};

static bool starts_with(const std::string &s, size_t at, const char *word) {
    return s.compare(at, std::char_traits<char>::length(word), word) == 0;
}

// Skips a type word with its optional length (*8, *(*), (KIND=8)); returns where it ends, or
// `at` when no type word stands there.
static size_t skip_type_word(const std::string &s, size_t at) {
    for (const char *w : type_prefixes) {
        if (!starts_with(s, at, w)) continue;
        size_t i = at + std::char_traits<char>::length(w);
        if (i < s.size() && s[i] == '*') {
            ++i;
            while (i < s.size() && isdigit((unsigned char)s[i])) ++i;
        }
        if (i < s.size() && s[i] == '(') {
            int depth = 0;
            for (; i < s.size(); ++i) {
                if (s[i] == '(') ++depth;
                else if (s[i] == ')' && --depth == 0) { ++i; break; }
            }
        }
        return i;
    }
    return at;
}

// The statement text of one initial line, upper case, blanks removed; empty for comments and
// continuation lines.
static std::string statement_text(const char *line) {
    std::string s;
    size_t len = 0;
    while (line[len] && line[len] != '\n' && line[len] != '\r') ++len;
    if (len == 0 || line[0] == 'C' || line[0] == 'c' || line[0] == '*' || line[0] == '!')
        return s;
    size_t i = 0;
    while (i < len && i < (size_t)LABEL_FIELD && line[i] != '\t') ++i;
    if (i < len && line[i] == '\t') {
        ++i;
        if (i < len && line[i] >= '1' && line[i] <= '9') return s;  // tab-form continuation
    } else {
        if (i < len && line[i] != ' ' && line[i] != '0') return s;  // column 6: continuation
        ++i;
    }
    for (; i < len && i < (size_t)CARD_WIDTH; ++i) {
        if (line[i] == '!') break;
        if (line[i] != ' ' && line[i] != '\t') s += (char)toupper((unsigned char)line[i]);
    }
    return s;
}

// A FUNCTION statement's name, or empty. `FUNCTIONX(I)=1` assigns to an array element.
static std::string function_name(const std::string &s) {
    size_t at = 0, next;
    while ((next = skip_type_word(s, at)) != at) at = next;
    if (!starts_with(s, at, "FUNCTION")) return {};
    size_t i = at + 8, first = i;
    while (i < s.size() && (isalnum((unsigned char)s[i]) || s[i] == '_' || s[i] == '$')) ++i;
    if (i == first || !isalpha((unsigned char)s[first]) || i >= s.size() || s[i] != '(')
        return {};
    if (s.find('=', i) != std::string::npos) return {};
    return s.substr(first, i - first);
}

void scan_defined_functions(const std::string &path) {
    FILE *f = fopen(path.c_str(), "r");
    if (!f) return;
    char line[LINE_BUF_SIZE];
    while (fgets(line, sizeof line, f)) {
        std::string name = function_name(statement_text(line));
        if (!name.empty()) defined_functions.insert(name);
    }
    fclose(f);
}

bool run_defines_function(const char *name) {
    std::string up;
    for (const char *p = name; *p; ++p) up += (char)toupper((unsigned char)*p);
    return defined_functions.count(up) != 0;
}

void clear_defined_functions() { defined_functions.clear(); }
