// src/pp/macro_expand.cpp - macro expansion: arguments, parameter substitution, the pairs
// setting, the built-ins _ifelse_, _defined_ and _fexist_, and the runaway-expansion guard.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <strings.h>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "pp/pp_internal.h"

using arg_list = std::vector<std::string>;

static bool pairs_on = false;

void set_pairs_setting(bool on) { pairs_on = on; }

// ---- runaway guard ----

struct expansion_guard {
    int chain = 0;              // expansions since the tokenizer last delivered a token
    long line_count = 0;        // expansions while the current source line is read
    int builtin_nesting = 0;    // built-ins reading their arguments
    int line_level = -2;        // the source line counted: include level and line number
    long line = -1;
    bool blocked = false;       // a runaway was reported: no expansion on this line
};
static expansion_guard guard;

void end_expansion_chain() { guard.chain = 0; }

void reset_expansion() {
    guard = expansion_guard{};
    pairs_on = false;
}

static void follow_source_line() {
    int level = source_depth();
    long line = current_line();
    if (level == guard.line_level && line == guard.line) return;
    guard.line_level = level;
    guard.line = line;
    guard.line_count = 0;
    guard.blocked = false;
}

// Counts one expansion of `name`; a runaway is reported once and stops expansion on the line.
static bool runaway(const char *name) {
    ++guard.chain;
    ++guard.line_count;
    if (guard.chain <= MAX_EXPANSION_CHAIN && guard.line_count <= MAX_LINE_EXPANSIONS &&
        guard.builtin_nesting <= MAX_BUILTIN_NESTING)
        return false;
    guard.blocked = true;
    error_continue(strf("recursive expansion of macro %s", name));
    return true;
}

// ---- arguments ----

static std::string trimmed(const std::string &s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

static void add_token_text(std::string &arg, int cls, const char *text) {
    if (*text) arg += text;
    else if (const char *op = token_spelling(cls)) arg += op;
}

// `(` arguments separated by commas at parenthesis depth zero `)`. No `(`: no arguments.
// With `expand`, macros inside the arguments are expanded as they are read.
static arg_list read_args(bool expand) {
    arg_list args;
    if (peek_char() != '(') return args;
    next_char();
    args.emplace_back();
    int depth = 0;
    char buf[TOKEN_BUF_SIZE];
    for (;;) {
        int cls = scan_token(buf, expand);
        if (cls == TK_EOS || cls == TK_EOF) {
            push_token(cls, "");
            pp_fail("missing ')' in macro arg list");
        }
        if (cls == ')' && depth == 0) break;
        if (cls == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        if (cls == '(') ++depth;
        if (cls == ')') --depth;
        add_token_text(args.back(), cls, buf);
    }
    for (std::string &a : args) a = trimmed(a);
    if (args.size() == 1 && args[0].empty()) args.clear();
    return args;
}

// ---- macros ----


static void expand_macro(const macro *m) {
    arg_list args;
    if (m->mac_nargs > 0) {
        args = read_args(false);
        if (!args.empty() && (int)args.size() != m->mac_nargs)
            warn2("number of args don't agree with macro definition");
    }
    if (!m->mac_body) return;
    std::string text;
    for (const unsigned char *s = (const unsigned char *)m->mac_body; *s; ++s) {
        if (*s >= MACRO_PARAM_CODE && *s < MACRO_PARAM_CODE + m->mac_nargs) {
            size_t i = *s - MACRO_PARAM_CODE;
            if (i < args.size()) text += args[i];
        } else {
            text += (char)*s;
        }
    }
    push_text(text.c_str());
}

// With the pairs setting: `name` and a following name written together, when that is a macro.
// Otherwise the following token is back in the stream.
static macro *find_pair(const char *name) {
    char buf[TOKEN_BUF_SIZE];
    bool blank = false;
    int cls;
    while ((cls = scan_token(buf, false)) == TK_BLANK) blank = true;
    if (cls == TK_NAME) {
        if (macro *m = find_macro((std::string(name) + buf).c_str())) return m;
    }
    push_token(cls, buf);
    if (blank && cls != TK_NAME) push_char(' ');
    return nullptr;
}

// ---- built-ins ----

static std::string arg_at(const arg_list &args, size_t i) { return i < args.size() ? args[i] : ""; }

// _ifelse_(a, b, c, d): c when a and b are equal without regard to case, else d.
static std::string builtin_ifelse(const arg_list &args) {
    if (args.size() != 4) warn1("expecting 4 args for pp 'ifelse' macro");
    return strcasecmp(arg_at(args, 0).c_str(), arg_at(args, 1).c_str()) == 0 ? arg_at(args, 2)
                                                                             : arg_at(args, 3);
}

// _defined_(name): 1 for a macro (vendor MS: also a metacommand variable), else 0.
static std::string builtin_defined(const arg_list &args) {
    if (args.size() != 1) {
        warn1("expecting 1 arg for pp 'defined' macro");
        return "0";
    }
    const char *name = args[0].c_str();
    bool yes = find_macro(name) || (opts.vendor == VND_MS && find_meta_var(name, nullptr));
    return yes ? "1" : "0";
}

static std::string unquoted(const std::string &s) {
    if (s.size() < 2 || s.front() != '\'' || s.back() != '\'') return s;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        out += s[i];
        if (s[i] == '\'' && s[i + 1] == '\'') ++i;
    }
    return out;
}

static bool readable(const std::string &path) {
    FILE *f = fopen(path.c_str(), "r");
    if (f) fclose(f);
    return f != nullptr;
}

// The include search rule: the name, each INCLUDE directory with its last component, then
// that component alone.
static bool file_found(const std::string &name) {
    if (name.empty()) return false;
    if (readable(name)) return true;
    size_t cut = name.find_last_of("/\\");
    std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    const char *dirs = getenv("INCLUDE");
    std::string list = dirs ? dirs : "";
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find_first_of(";:", start);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(start, end - start);
        if (!dir.empty()) {
            char last = dir.back();
            if (readable(dir + (last == '/' || last == '\\' ? "" : "/") + base)) return true;
        }
        start = end + 1;
    }
    return readable(base);
}

// _fexist_(file): 1 when the file can be opened by the include search rule.
static std::string builtin_fexist(const arg_list &args) {
    if (args.size() != 1) {
        warn1("expecting 1 arg for pp 'fexist' macro");
        return "0";
    }
    return file_found(expand_env_names(unquoted(args[0]))) ? "1" : "0";
}

struct builtin_macro {
    const char *name;
    bool expand_args;   // arguments are macro-expanded while read
    std::string (*run)(const arg_list &args);
};

static constexpr builtin_macro builtins[] = {
    {"_ifelse_", true, builtin_ifelse},
    {"_defined_", false, builtin_defined},
    {"_fexist_", false, builtin_fexist},
};
static_assert(std::size(builtins) == 3);

static bool run_builtin(const char *name) {
    for (const builtin_macro &b : builtins) {
        if (strcasecmp(b.name, name) != 0) continue;
        if (runaway(name)) return false;
        ++guard.builtin_nesting;
        arg_list args;
        try {
            args = read_args(b.expand_args);
        } catch (...) {
            --guard.builtin_nesting;
            throw;
        }
        --guard.builtin_nesting;
        push_text(b.run(args).c_str());
        return true;
    }
    return false;
}

bool expand_name(const char *name) {
    follow_source_line();
    if (guard.blocked) return false;
    macro *m = pairs_on ? find_pair(name) : nullptr;
    if (!m) m = find_macro(name);
    if (!m) return run_builtin(name);
    if (runaway(m->mac_name)) return false;
    expand_macro(m);
    return true;
}
