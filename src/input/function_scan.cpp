// src/input/function_scan.cpp - the quick look for FUNCTION statements, routine headers and the
// CHARACTER statements naming their dummies in the run's source files.
#include "input/function_scan.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "input/reader.h"

static std::unordered_set<std::string> defined_functions;

// The dummies of a routine's header, and which of them a CHARACTER statement names.
struct scanned_routine {
    std::vector<std::string> dummies;
    std::vector<bool> character;
    bool complete = false;  // the dummy list closed on the header's first line
};
static std::unordered_map<std::string, scanned_routine> scanned_routines;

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

static size_t name_end(const std::string &s, size_t i) {
    while (i < s.size() && (isalnum((unsigned char)s[i]) || s[i] == '_' || s[i] == '$')) ++i;
    return i;
}

// The names of a parenthesised list at `at` (dummies, or CHARACTER entities), each up to its
// own length or bounds; `closed` tells whether the list ended on this line.
static std::vector<std::string> listed_names(const std::string &s, size_t at, bool &closed) {
    std::vector<std::string> names;
    closed = false;
    int depth = 0;
    bool expect_name = true;
    for (size_t i = at; i < s.size(); ++i) {
        char c = s[i];
        if (c == '(') ++depth;
        else if (c == ')') {
            if (--depth < 0) { closed = true; break; }
        } else if (c == ',' && depth == 0) expect_name = true;
        else if (expect_name && depth == 0 && isalpha((unsigned char)c)) {
            size_t e = name_end(s, i);
            names.push_back(s.substr(i, e - i));
            i = e - 1;
            expect_name = false;
        }
    }
    return names;
}

// A SUBROUTINE or FUNCTION header's name and dummies; false for other statements.
static bool routine_header(const std::string &s, std::string &name, scanned_routine &r) {
    size_t at = 0, next;
    while ((next = skip_type_word(s, at)) != at) at = next;
    size_t kw = starts_with(s, at, "SUBROUTINE") ? 10 : starts_with(s, at, "FUNCTION") ? 8 : 0;
    if (!kw || (at > 0 && kw == 10)) return false;
    size_t first = at + kw, e = name_end(s, first);
    if (e == first || !isalpha((unsigned char)s[first]) || s.find('=', e) != std::string::npos)
        return false;
    name = s.substr(first, e - first);
    r = {};
    if (e >= s.size()) {
        r.complete = true;
        return true;
    }
    if (s[e] != '(') return false;
    r.dummies = listed_names(s, e + 1, r.complete);
    r.character.assign(r.dummies.size(), false);
    return true;
}

// A CHARACTER statement inside a routine marks the dummies it names.
static void note_character_dummies(const std::string &s, scanned_routine &r) {
    if (!starts_with(s, 0, "CHARACTER")) return;
    size_t at = skip_type_word(s, 0);
    if (at < s.size() && s[at] == ',') ++at;  // CHARACTER*8, A
    bool closed;
    for (const std::string &n : listed_names("(" + s.substr(at), 1, closed))
        for (size_t k = 0; k < r.dummies.size(); ++k)
            if (r.dummies[k] == n) r.character[k] = true;
}

void scan_defined_functions(const std::string &path) {
    FILE *f = fopen(path.c_str(), "r");
    if (!f) return;
    char line[LINE_BUF_SIZE];
    scanned_routine *current = nullptr;
    while (fgets(line, sizeof line, f)) {
        std::string text = statement_text(line), name;
        std::string fname = function_name(text);
        if (!fname.empty()) defined_functions.insert(fname);
        scanned_routine r;
        if (routine_header(text, name, r)) {
            current = &(scanned_routines[name] = r);
        } else if (text == "END") {
            current = nullptr;
        } else if (current) {
            note_character_dummies(text, *current);
        }
    }
    fclose(f);
}

int run_dummy_is_character(const char *routine, int position) {
    std::string up;
    for (const char *p = routine; *p; ++p) up += (char)toupper((unsigned char)*p);
    auto it = scanned_routines.find(up);
    if (it == scanned_routines.end() || !it->second.complete) return -1;
    const scanned_routine &r = it->second;
    if (position < 1 || (size_t)position > r.dummies.size()) return -1;
    return r.character[position - 1] ? 1 : 0;
}

bool run_defines_function(const char *name) {
    std::string up;
    for (const char *p = name; *p; ++p) up += (char)toupper((unsigned char)*p);
    return defined_functions.count(up) != 0;
}

void clear_defined_functions() {
    defined_functions.clear();
    scanned_routines.clear();
}
