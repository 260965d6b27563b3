// src/pp/pp_command.cpp - preprocessor lines: the command table, define and inline, undef,
// the metacommand variables ($DEFINE, $UNDEFINE, $SET), include, and skipping the lines of
// branches that are not translated.
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "options/options.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "pp/pp_internal.h"

static int command_depth = 0;   // preprocessor lines being carried out
static bool line_done = false;  // the command consumed its line's end itself (include)

bool in_pp_command() { return command_depth > 0; }

void pp_fail(const std::string &msg) {
    if (in_pp_command()) pp_error(msg);
    error(msg);
}

// The rest of the line, through its end.
static void drain_line() {
    for (;;) {
        int c = next_raw_char();
        if (c == '\n') return;
        if (c == END_OF_INPUT) {
            push_char(c);
            return;
        }
    }
}

int pp_next(char *buf, bool expand) {
    int cls = expand ? next_token(buf) : next_unexpanded_token(buf);
    if (cls == TK_EOS || cls == TK_EOF) push_token(cls, "");
    return cls;
}

// ---- define and inline ----

// Parameter names up to ')', the '(' read.
static int read_params(std::string params[MAX_MACRO_ARGS]) {
    char buf[TOKEN_BUF_SIZE];
    int n = 0;
    int cls = pp_next(buf, false);
    if (cls == ')') return 0;
    for (;;) {
        if (cls != TK_NAME) pp_error("unexpected char in macro arg list");
        if (n == MAX_MACRO_ARGS) limit_error_at("too many macro arguments");
        params[n++] = buf;
        cls = pp_next(buf, false);
        if (cls == ')') return n;
        if (cls != ',') pp_error("unexpected char in macro arg list");
        cls = pp_next(buf, false);
    }
}

static int param_index(const std::string params[], int n, const char *name) {
    for (int i = 0; i < n; ++i)
        if (strcasecmp(params[i].c_str(), name) == 0) return i;
    return -1;
}

// The body: the rest of the line as basic tokens; blank runs become one blank, ';' a newline,
// parameter names their codes (in parentheses for inline macros).
static std::string read_body(const std::string params[], int nparams, bool inline_form) {
    std::string body;
    char buf[TOKEN_BUF_SIZE];
    int cls;
    bool first = true;
    while ((cls = scan_token(buf, false)) != TK_EOS && cls != TK_EOF) {
        if (cls == TK_BLANK) {
            if (!first && !body.empty()) body += ' ';
        } else if (cls == ';') {
            body += '\n';
        } else if (int i = cls == TK_NAME ? param_index(params, nparams, buf) : -1; i >= 0) {
            char code = (char)(MACRO_PARAM_CODE + i);
            body += inline_form ? std::string("(") + code + ")" : std::string(1, code);
        } else if (*buf) {
            for (const unsigned char *s = (const unsigned char *)buf; *s; ++s)
                if (*s < MACRO_PARAM_CODE || *s >= MACRO_PARAM_CODE + nparams) body += (char)*s;
        } else if (const char *op = token_spelling(cls)) {
            body += op;
        }
        first = false;
    }
    push_token(cls, "");
    while (!body.empty() && body.back() == ' ') body.pop_back();
    return body;
}

static bool is_type_word(const char *w) {
    static constexpr const char *types[] = {"int", "real", "dble", "cmplx"};
    for (const char *t : types)
        if (strcasecmp(t, w) == 0) return true;
    return false;
}

// define name[(params)] body; inline [type] name[(params)] body gives "type(body)".
static void define_command(bool inline_form) {
    char name[TOKEN_BUF_SIZE];
    std::string type;
    if (pp_next(name, false) != TK_NAME) pp_error("expecting alpha macro name in #define stmt");
    if (inline_form && is_type_word(name)) {
        int c = peek_char();
        if (c >= 0 && c < 128 && isalpha(c)) {
            type = name;
            next_unexpanded_token(name);
        }
    }
    macro *m = create_macro(name);
    std::string params[MAX_MACRO_ARGS];
    int nparams = 0;
    int c = next_raw_char();
    if (c == '(') nparams = read_params(params);
    else push_char(c);
    std::string body = read_body(params, nparams, inline_form);
    if (inline_form && !body.empty()) body = type + "(" + body + ")";
    set_macro_body(m, body, nparams);
}

// ---- undef, $DEFINE, $UNDEFINE, $SET ----

static void undef_command(const char *what, void (*remove)(const char *)) {
    char name[TOKEN_BUF_SIZE];
    if (pp_next(name, false) != TK_NAME) pp_error(what);
    remove(name);
}

// $DEFINE name [= expression]
static void mefine_command() {
    char name[TOKEN_BUF_SIZE];
    if (pp_next(name, false) != TK_NAME) pp_error("expecting alpha macro name in $DEFINE stmt");
    char buf[TOKEN_BUF_SIZE];
    int cls = pp_next(buf, true);
    long value = 1;
    if (cls == '=') value = eval_value();
    else if (cls != TK_EOS && cls != TK_EOF)
        pp_error("expecting '=' (or newline) following name in $DEFINE stmt");
    set_meta_var(name, value);
}

// $SET ( name = value {, name = value} )
static void set_command() {
    char buf[TOKEN_BUF_SIZE];
    if (pp_next(buf, true) != '(') pp_error("expecting '(' in $SET stmt");
    for (;;) {
        char name[TOKEN_BUF_SIZE];
        int cls = pp_next(name, false);
        if (cls == ')') return;
        if (cls != TK_NAME) pp_error("expecting ')' or alpha macro name in $SET stmt");
        if (pp_next(buf, true) != '=') pp_error("expecting '=' following name in $SET stmt");
        set_meta_var(name, eval_operand_value());
        cls = pp_next(buf, true);
        if (cls == ')') return;
        if (cls != ',') pp_error("expecting ')' or alpha macro name in $SET stmt");
    }
}

static void undef_macro_command() { undef_command("expecting alpha name in #undef stmt", undefine_macro); }
static void undefine_command() { undef_command("expecting alpha name in $UNDEFINE stmt", remove_meta_var); }
static void define_plain() { define_command(false); }
static void define_inline() { define_command(true); }

// ---- include ----

// include 'file' or include name (macros in it expanded); reading goes on with its first line.
static void include_command() {
    char buf[TOKEN_BUF_SIZE];
    int cls = next_basic_token(buf);
    if (cls == TK_EOS || cls == TK_EOF) push_token(cls, "");
    std::string name;
    if (cls == TK_CHAR) {
        for (const char *s = buf + 1; s[0] && s[1]; ++s) {
            name += *s;
            if (s[0] == '\'' && s[1] == '\'') ++s;
        }
    } else if (cls == TK_NAME) {
        name = buf;
    } else {
        pp_error("missing filename in #include statement");
    }
    if (opt_on(OPT_CT, 'i'))
        for (char &ch : name) ch = (char)tolower((unsigned char)ch);
    drain_line();
    line_done = true;
    const char *dirs = getenv("INCLUDE");
    push_source(name, dirs ? dirs : "");
    open_source_reading();
}

// ---- options ----

// options: the rest of the line up to the inline comment character, at most 510 characters,
// as option words; then the settings are rebuilt.
static void options_command() {
    std::string text;
    int c;
    while ((c = next_raw_char()) != '\n' && c != END_OF_INPUT && c != (unsigned char)opts.comment_char &&
           text.size() < MAX_OPTIONS_TEXT)
        if (c > 0 && c < 256) text += (char)c;
    push_char(c);
    set_options_from_text(text.c_str());
    apply_options_and_macros();
}

// evalopts: option values from the NAME_OPT_ macros; the rest of the line is ignored.
static void evalopts_command() {
    load_option_macros();
    apply_options_and_macros();
}

// ---- the command table ----

struct pp_command {
    const char *name;
    void (*run)();
    bool ms_only;   // elseif: vendor MS only
};

static void cond_if() { run_cond_command("if"); }
static void cond_ifdef() { run_cond_command("ifdef"); }
static void cond_ifndef() { run_cond_command("ifndef"); }
static void cond_elif() { run_cond_command("elif"); }
static void cond_else() { run_cond_command("else"); }
static void cond_endif() { run_cond_command("endif"); }

static constexpr pp_command commands[] = {
    {"define", define_plain, false},      {"inline", define_inline, false},
    {"undef", undef_macro_command, false}, {"mefine", mefine_command, false},
    {"undefine", undefine_command, false}, {"set", set_command, false},
    {"include", include_command, false},  {"options", options_command, false},
    {"evalopts", evalopts_command, false},    {"if", cond_if, false},
    {"ifdef", cond_ifdef, false},         {"ifndef", cond_ifndef, false},
    {"elif", cond_elif, false},           {"elseif", cond_elif, true},
    {"else", cond_else, false},           {"endif", cond_endif, false},
};
static_assert(std::size(commands) == 16);

static const pp_command *find_command(const char *name) {
    for (const pp_command &c : commands)
        if (strcmp(c.name, name) == 0 && (!c.ms_only || opts.vendor == VND_MS)) return &c;
    return nullptr;
}

static bool cdollar_mode = false;   // a CDC5 C$ line is being carried out

bool cdollar_line() { return cdollar_mode; }

// One preprocessor line, its marker read: the command runs (in a branch that is not
// translated, only conditional commands do) and the line is consumed.
static void run_command_line() {
    end_at_line_end();
    ++command_depth;
    line_done = false;
    int c = next_raw_char();
    cdollar_mode = c == '$';
    if (!cdollar_mode) push_char(c);
    try {
        char name[TOKEN_BUF_SIZE];
        int cls = pp_next(name, false);
        for (char *s = name; *s; ++s) *s = (char)tolower((unsigned char)*s);
        const pp_command *cmd = cls == TK_NAME ? find_command(name) : nullptr;
        bool active = pp_active();
        if (active && cls != TK_NAME) pp_error("expecting alpha for pp command name");
        if (active && !cmd) pp_error("unknown preprocessor command");
        if (cmd && (active || is_cond_command(cmd->name))) cmd->run();
    } catch (pp_abort &) {
    }
    cdollar_mode = false;
    if (!line_done) drain_line();
    --command_depth;
    end_at_statement_end();
}

// Reads over the statements of a branch that is not translated up to the next preprocessor
// line, whose marker it consumes; false at the end of input or when translation resumed.
static bool skip_to_command() {
    bool kept = no_comments();
    set_no_comments(true);
    bool found = false;
    while (!pp_active()) {
        int c;
        while ((c = next_raw_char()) == ' ' || c == '\t') {}
        if (c == PP_MARKER) {
            found = true;
            break;
        }
        if (c == END_OF_INPUT) {
            push_char(c);
            break;
        }
        while (c != '\n' && c != END_OF_INPUT) c = next_raw_char();
        if (c == END_OF_INPUT) push_char(c);
    }
    set_no_comments(kept);
    return found;
}

void handle_command() {
    bool skipping_blanks = blank_skipping();
    set_blank_skipping(false);
    do {
        run_command_line();
    } while (!pp_active() && skip_to_command());
    set_blank_skipping(skipping_blanks);
}

void reset_preprocessor() {
    reset_macro_tables();
    reset_expansion();
    reset_conditionals();
    command_depth = 0;
    cdollar_mode = false;
}
