// src/input/token_scan.cpp - the basic scanner: blanks, inline comments, names, integers,
// Hollerith and character constants, one basic token at a time.
#include <cstring>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/reader.h"
#include "input/token_internal.h"
#include "pp/macro.h"

static bool raw_mode = false;   // off: blank-skipping mode

void set_blank_skipping(bool on) { raw_mode = !on; }
bool blank_skipping() { return !raw_mode; }
void reset_tokenizer() { raw_mode = false; }

// ---- token text ----

void tok_text::add(int c) {
    if (n >= MAX_TOKEN_LEN) limit_error_at("token too big");
    p[n++] = (char)c;
    p[n] = 0;
}

void tok_text::add(const char *s) {
    while (*s) add((unsigned char)*s++);
}

// ---- character classes ----

bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

static bool is_set_char(int c) {
    switch (opts.vendor) {
    case VND_DG: return c == '?' || c == '_';
    case VND_DG5: return c == '_';
    default: return c == '$' || c == '_';
    }
}

bool is_name_char(int c) { return is_letter(c) || is_digit(c) || is_set_char(c); }

static bool is_blank(int c) { return c == ' ' || c == '\t'; }
static int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// ---- the character stream ----

int raw_char() { return next_raw_char(); }
void unread(int c) { push_char(c); }
void unread_text(const char *s) { push_text(s); }

// The rest of the line after the inline comment character (or PRIME's "/*", final "*/" cut)
// goes to the comment buffer.
static void take_inline_comment(const char *lead) {
    std::string text = lead + read_rest_as_comment();
    if (lead[0] == '/') {
        size_t n = text.size();
        if (n >= 4 && text.compare(n - 2, 2, "*/") == 0) text.erase(n - 2);
    }
    keep_comment(text);
}

// An inline comment starts here: the comment character, or "/*" with vendor PRIME. Consumes it.
static bool comment_starts(int c) {
    if (c == (unsigned char)opts.comment_char) {
        char lead[2] = {(char)c, 0};
        take_inline_comment(lead);
        return true;
    }
    if (c == '/' && opts.vendor == VND_PRIME) {
        int d = raw_char();
        if (d == '*') {
            take_inline_comment("/*");
            return true;
        }
        unread(d);
    }
    return false;
}

// Next character with blanks, tabs and inline comments passed over.
static int significant_char() {
    for (;;) {
        int c = raw_char();
        if (is_blank(c) || comment_starts(c)) continue;
        return c;
    }
}

int follow_char() { return raw_mode ? raw_char() : significant_char(); }

// Unprintable characters other than the stream's own (newline, end, the reader's markers).
static void check_printable(int c) {
    if (c >= 256 || c == '\n' || c == END_OF_INPUT) return;
    if (c == LIT_MARKER || c == PP_MARKER || c == DEBUG_MARKER) return;
    if (c >= ' ' && c < 127) return;
    error_continue(strf("non-printable char (Decimal %d)", c));
}

int next_char() {
    int c = significant_char();
    check_printable(c);
    return c;
}

int peek_char() {
    int c = significant_char();
    unread(c);
    return c;
}

// ---- names ----

// '$' and '?' in names: '_' (default), "__" (-CT=y) or kept (-CT=d).
static void add_name_char(tok_text &t, int c) {
    if ((c == '$' || c == '?') && !opt_on(OPT_CT, 'd')) {
        t.add('_');
        if (opt_on(OPT_CT, 'y')) t.add('_');
        return;
    }
    t.add(opt_on(OPT_FX, 'g') ? c : lower(c));
}

static void scan_name(tok_text &t, int first) {
    add_name_char(t, first);
    for (;;) {
        int c = follow_char();
        if (!is_name_char(c)) {
            unread(c);
            return;
        }
        add_name_char(t, c);
    }
}

void scan_alnum(tok_text &t) {
    for (;;) {
        int c = follow_char();
        if (!is_letter(c) && !is_digit(c)) {
            unread(c);
            return;
        }
        t.add(c);
    }
}

// A set character starts a name only when a name character follows it.
static bool starts_name(int c) {
    if (is_letter(c)) return true;
    if (!is_set_char(c)) return false;
    int d = raw_char();
    unread(d);
    return is_name_char(d);
}

// ---- integers and Hollerith ----

void scan_more_digits(tok_text &t) {
    for (;;) {
        int c = follow_char();
        if (!is_digit(c)) {
            unread(c);
            return;
        }
        t.add(c);
    }
}

// Leading zeros removed, a lone 0 kept.
static void strip_zeros(tok_text &t) {
    int z = 0;
    while (z < t.n - 1 && t.p[z] == '0') ++z;
    if (!z) return;
    memmove(t.p, t.p + z, t.n - z + 1);
    t.n -= z;
}

// n characters from the raw stream, blanks included; filled with blanks at the statement end.
static void scan_hollerith(tok_text &t, int count) {
    if (count > MAX_HOLLERITH) limit_error_at("Hollerith count too big");
    if (count == 0) warn1("Hollerith length is 0");
    t.clear();
    t.add(strf("%dh", count).c_str());
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        int c = ended ? ' ' : raw_char();
        if (c == '\n' || c == END_OF_INPUT) {
            unread(c);
            ended = true;
            c = ' ';
        }
        t.add(c < 256 ? c : ' ');
    }
}

static int scan_number(tok_text &t, int first) {
    t.add(first);
    scan_more_digits(t);
    int c = follow_char();
    if (c != 'h' && c != 'H') {
        unread(c);
        strip_zeros(t);
        return TK_INT;
    }
    int count = 0;
    for (int i = 0; i < t.n; ++i)
        if (count <= MAX_HOLLERITH) count = count * 10 + (t.p[i] - '0');
    scan_hollerith(t, count);
    return TK_HOLL;
}

// ---- character constants ----

// Opening and closing delimiters are stored as '; a doubled delimiter is one character (for
// ' both quotes stay); inside "..." a ' is stored doubled.
void scan_char_constant(tok_text &t, int delim) {
    t.add('\'');
    for (;;) {
        int c = raw_char();
        if (c == '\n' || c == END_OF_INPUT) {
            unread(c);
            error_continue("missing quote");
            break;
        }
        if (c == delim) {
            int d = raw_char();
            if (d != delim) {
                unread(d);
                break;
            }
            t.add(delim == '\'' ? "''" : "\"");
            continue;
        }
        if (c == '\'') t.add('\'');
        if (c < 256) t.add(c);
    }
    t.add('\'');
}

static bool opens_char_constant(int c) {
    return c == '\'' || (c == '"' && opt_on(OPT_FX, '"') && !opt_on(OPT_FXV, '"'));
}

// ---- one basic token ----

static int scan_basic(char *buf) {
    tok_text t(buf);
    int c = raw_char();
    if (is_blank(c)) {
        while (is_blank(c = raw_char())) {}
        if (c == '\n') return TK_EOS;
        unread(c);
        t.add(' ');
        return TK_BLANK;
    }
    if (comment_starts(c)) {
        t.add(' ');
        return TK_BLANK;
    }
    if (c >= 256 || c == END_OF_INPUT) return c;
    if (c == '\n') return TK_EOS;
    if (starts_name(c)) {
        scan_name(t, c);
        return TK_NAME;
    }
    if (opens_char_constant(c)) {
        scan_char_constant(t, c);
        return TK_CHAR;
    }
    if (is_digit(c)) return scan_number(t, c);
    check_printable(c);
    t.add(c);
    return c;
}

bool skip_token_text() {
    char buf[TOKEN_BUF_SIZE];
    int c = scan_basic(buf);
    if (c != TK_EOS && c != END_OF_INPUT) return true;
    unread(c == TK_EOS ? '\n' : c);
    return false;
}

int scan_token(char *buf, bool expand) {
    for (;;) {
        int c = scan_basic(buf);
        if (expand && c == TK_NAME && expand_name(buf)) continue;
        if (expand) end_expansion_chain();
        return c;
    }
}

int next_basic_token(char *buf) {
    int c;
    while ((c = scan_token(buf, true)) == TK_BLANK) {}
    return c;
}

int next_unexpanded_token(char *buf) {
    int c;
    while ((c = scan_basic(buf)) == TK_BLANK) {}
    return c;
}
