// src/options/options.cpp - collecting words: the command line, project files, option words into
// the table, the file-name list, and options given from inside a source.
#include "options/options.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "diag/diag.h"

std::vector<std::string> file_names;

// Options that name files to read or write: a source may not change them.
static constexpr opt_id file_options[] = {OPT_IN, OPT_OUT, OPT_PF, OPT_PRO, OPT_X, OPT_XINC};

// Letters that decide which files are written: a source may neither set nor clear them.
struct file_letter {
    opt_id opt;
    char letter;
};
static constexpr file_letter file_letters[] = {
    {OPT_COM, 'f'}, {OPT_COM, 'm'}, {OPT_V, 'u'}, {OPT_CT, 'n'}};

static bool same_name(const std::string &a, const char *b) {
    return std::equal(a.begin(), a.end(), b, b + strlen(b), [](char x, char y) {
        return tolower((unsigned char)x) == tolower((unsigned char)y);
    });
}

static int find_option(const std::string &name) {
    for (int o = 0; o < N_OPTS; ++o)
        if (same_name(name, option_table[o].opt_name)) return o;
    return -1;
}

static bool has_letter(const std::string &value, char letter) {
    return std::any_of(value.begin(), value.end(),
                       [&](char c) { return tolower((unsigned char)c) == letter; });
}

static bool has_extension(const std::string &name) {
    size_t dot = name.rfind('.');
    size_t sep = name.find_last_of("/\\");
    return dot != std::string::npos && (sep == std::string::npos || dot > sep);
}

static void refuse_in_source(const char *what) {
    warn1(strf("option %s names files and can't be changed from within a source, ignored", what));
}

// A source's value for `o` without the file-writing letters; a reset keeps those of the old
// value.
static std::string without_file_letters(opt_id o, std::string value, bool reset) {
    for (const file_letter &fl : file_letters) {
        if (fl.opt != o) continue;
        if (has_letter(value, fl.letter)) {
            std::erase_if(value, [&](char c) { return tolower((unsigned char)c) == fl.letter; });
            refuse_in_source(strf("%s=%c", option_table[o].opt_name, fl.letter).c_str());
        }
        if (reset && has_letter(option_table[o].opt_value, fl.letter)) value += fl.letter;
    }
    return value;
}

// Values of list options (-M, -PF) given more than once are joined by a comma.
static std::string appended(opt_id o, const std::string &old, const std::string &value) {
    bool list = o == OPT_M || o == OPT_PF;
    if (list && !old.empty() && !value.empty() && old.back() != ',' && value[0] != ',')
        return old + ',' + value;
    return old + value;
}

// Plain form appends the value; reset form replaces it and, without a value, marks the option
// not given.
static void set_option(opt_id o, const std::string &value, bool reset, word_source src) {
    option_entry &e = option_table[o];
    bool given = !reset || !value.empty();
    std::string v = src == WS_SOURCE ? without_file_letters(o, value, reset) : value;
    v = reset ? v : appended(o, e.opt_value, v);
    if (v.size() > MAX_OPT_VALUE) limit_error(strf("option %s string size", e.opt_name));
    e.opt_value = std::move(v);
    e.opt_given = given;
}

// option = ('-' | '~' | nothing in korv.cfg) name ['=' value]
static void option_word(const std::string &word, word_source src) {
    bool reset = word[0] == '~';
    std::string body = word[0] == '-' || reset ? word.substr(1) : word;
    size_t eq = body.find('=');
    std::string name = body.substr(0, eq);
    std::string value = eq == std::string::npos ? "" : body.substr(eq + 1);
    if (same_name(name, "f")) {
        if (src == WS_SOURCE) return refuse_in_source("F");
        if (value.empty()) fatal("missing filename for \"F\" command line option");
        return read_named_option_file(opts.input_dir + value, WS_COMMAND);
    }
    if (same_name(name, "in")) {
        if (src == WS_SOURCE) return refuse_in_source("IN");
        opts.input_dir = as_directory(value);
        return;
    }
    int o = find_option(name);
    if (o < 0) {
        notice_warning(
            strf("ignoring cmd line string \"%s\"", word.substr(0, word.find('=')).c_str()));
        return;
    }
    if (src == WS_SOURCE && std::ranges::find(file_options, o) != std::end(file_options))
        return refuse_in_source(option_table[o].opt_name);
    set_option((opt_id)o, value, reset, src);
}

static void add_file_name(const std::string &name) {
    if (file_names.size() >= MAX_FILES) {
        notice_warning(strf("more than %zu file names, ignoring \"%s\"", MAX_FILES, name.c_str()));
        return;
    }
    file_names.push_back(name);
}

// A word without '-' or '~' is a project file when it names one (prog finds prog.prj), else
// a FORTRAN file name (or, in korv.cfg, an option).
void process_word(const std::string &word, word_source src) {
    if (word.empty()) return;
    bool option_lead = word[0] == '-' || word[0] == '~';
    if (!option_lead) {
        if (src == WS_SOURCE) return;
        std::string candidate = word;
        if (!has_extension(word) && readable_file(opts.input_dir + word + ".prj"))
            candidate = word + ".prj";
        if (candidate.find(".prj") != std::string::npos ||
            candidate.find(".PRJ") != std::string::npos)
            return read_named_option_file(opts.input_dir + candidate, WS_COMMAND);
        if (src != WS_CONFIG) return add_file_name(word);
    }
    option_word(word, src);
}

int parse_command_line(int argc, char **argv, const std::string &search_path) {
    if (argc < 2) show_usage();
    read_config_file(search_path);
    for (int i = 1; i < argc; ++i)
        process_word(argv[i], WS_COMMAND);
    return (int)file_names.size();
}

void set_options_from_text(const char *text) {
    std::istringstream words(text);
    size_t taken = 0;
    for (std::string w; words >> w;) {
        if (w[0] != '-' && w[0] != '~') continue;
        if (taken++ == MAX_SOURCE_OPTIONS) {
            notice_warning("too many options in #options, ignoring rest");
            return;
        }
        process_word(w, WS_SOURCE);
    }
}

std::vector<std::string> prototype_file_names() {
    std::vector<std::string> names;
    std::istringstream items(option_table[OPT_PF].opt_value);
    for (std::string item; std::getline(items, item, ',');)
        if (names.empty() || !item.empty()) names.push_back(item);
    if (names.empty()) names.emplace_back();
    return names;
}
