// src/input/tokenizer.cpp - token assembly: operators, dot operators, real and typeless
// constants, exponents, and pushing tokens back.
#include <cstring>
#include <iterator>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/reader.h"
#include "input/token_internal.h"
#include "pp/macro.h"

// ---- operators ----

enum dot_need { DOT_ALWAYS, DOT_FX_X, DOT_HARRIS };

struct dot_operator {
    const char *word;
    int cls;
    dot_need need;   // .XOR. only with -FX=x, .SHIFT. and .ROTAT. only for vendor Harris
};

static constexpr dot_operator dot_operators[] = {
    {"lt", TK_LT, DOT_ALWAYS},      {"le", TK_LE, DOT_ALWAYS},      {"eq", TK_EQ, DOT_ALWAYS},
    {"ne", TK_NE, DOT_ALWAYS},      {"gt", TK_GT, DOT_ALWAYS},      {"ge", TK_GE, DOT_ALWAYS},
    {"not", TK_NOT, DOT_ALWAYS},    {"and", TK_AND, DOT_ALWAYS},    {"or", TK_OR, DOT_ALWAYS},
    {"eqv", TK_EQV, DOT_ALWAYS},    {"neqv", TK_NEQV, DOT_ALWAYS},  {"xor", TK_NEQV, DOT_FX_X},
    {"shift", TK_SHIFT, DOT_HARRIS}, {"rotat", TK_ROTAT, DOT_HARRIS}, {"true", TK_TRUE, DOT_ALWAYS},
    {"false", TK_FALSE, DOT_ALWAYS},
};
static_assert(std::size(dot_operators) == 16);

// Source spellings of the operator classes, for texts rebuilt from tokens.
struct op_spelling {
    int cls;
    const char *text;
};

static constexpr op_spelling op_spellings[] = {
    {TK_LT, ".lt."},   {TK_LE, ".le."},   {TK_EQ, ".eq."},     {TK_NE, ".ne."},
    {TK_GT, ".gt."},   {TK_GE, ".ge."},   {TK_NOT, ".not."},   {TK_AND, ".and."},
    {TK_OR, ".or."},   {TK_EQV, ".eqv."}, {TK_NEQV, ".neqv."}, {TK_CONCAT, "//"},
    {TK_SHIFT, ".shift."}, {TK_ROTAT, ".rotat."}, {TK_TRUE, ".true."}, {TK_FALSE, ".false."},
    {TK_POWER, "**"},
};

const char *token_spelling(int cls) {
    for (const op_spelling &s : op_spellings)
        if (s.cls == cls) return s.text;
    return nullptr;
}

static bool dot_allowed(dot_need need) {
    switch (need) {
    case DOT_FX_X: return opt_on(OPT_FX, 'x');
    case DOT_HARRIS: return opts.vendor == VND_HAR;
    default: return true;
    }
}

static int lookup_dot_word(const char *word) {
    for (const dot_operator &d : dot_operators)
        if (strcasecmp(d.word, word) == 0) return dot_allowed(d.need) ? d.cls : 0;
    return 0;
}

// After a '.': a word of 2 to 5 letters and a '.' that make a dot operator give its class;
// otherwise 0 and everything read after the '.' is back in the stream.
static int try_dot_operator() {
    int letters[6];
    int n = 0;
    int c = follow_char();
    while (is_letter(c) && n < 6) {
        letters[n++] = c;
        c = follow_char();
    }
    if (c == '.' && n >= 2 && n <= 5) {
        char word[6];
        for (int i = 0; i < n; ++i) word[i] = (char)letters[i];
        word[n] = 0;
        if (int cls = lookup_dot_word(word)) return cls;
    }
    unread(c);
    while (n > 0) unread(letters[--n]);
    return 0;
}

// ---- numbers ----

static int exponent_class(int letter) {
    switch (letter | 0x20) {
    case 'e': return TK_REAL;
    case 'd': return TK_DBL;
    case 'q': return TK_QUAD;
    default: return 0;
    }
}

// Exponent after an integer or real: E, D or Q with digits (E10 scanned as one name), or the
// letter alone followed by an optional sign and an integer. Anything else stays in the stream.
static int scan_exponent(tok_text &t, int cls) {
    int c = follow_char();
    if (!is_letter(c)) {
        unread(c);
        return cls;
    }
    char name[TOKEN_BUF_SIZE];
    tok_text word(name);
    word.add(c);
    scan_alnum(word);
    int ecls = exponent_class(c);
    bool digits = word.n > 1 && strspn(name + 1, "0123456789") == (size_t)word.n - 1;
    if (!ecls || (word.n > 1 && !digits)) {
        unread_text(name);
        return cls;
    }
    int letter = opt_on(OPT_FX, 'g') ? c : c | 0x20;
    if (digits) {
        t.add(letter);
        t.add(name + 1);
        return ecls;
    }
    int sign = follow_char();
    bool has_sign = sign == '+' || sign == '-';
    int first = has_sign ? follow_char() : sign;
    if (!is_digit(first)) {
        unread(first);
        if (!has_sign) {   // the letter alone: no exponent
            unread_text(name);
            return cls;
        }
        warn1("missing implied exponent, assumed 0");
        t.add(letter);
        if (sign == '-') t.add('-');
        t.add('0');
        return ecls;
    }
    t.add(letter);
    if (sign == '-') t.add('-');
    t.add(first);
    scan_more_digits(t);
    return ecls;
}

// The period and the fraction digits after an integer (or alone), then the exponent.
static int scan_fraction(tok_text &t) {
    t.add('.');
    scan_more_digits(t);
    return scan_exponent(t, TK_REAL);
}

// ---- typeless constants ----

static bool valid_digits(const char *s, int radix) {
    for (; *s; ++s) {
        int c = *s | 0x20;
        int v = is_digit(c) ? c - '0' : (c >= 'a' && c <= 'z') ? c - 'a' + 10 : 99;
        if (v >= radix) return false;
    }
    return true;
}

// Letter and radix of the typeless classes.
static int typeless_radix(int cls) { return cls == TK_BIN ? 2 : cls == TK_OCT ? 8 : 16; }
static int typeless_letter(int cls) { return cls == TK_BIN ? 'B' : cls == TK_OCT ? 'O' : 'Z'; }

// The constant L'digits' of class cls in t, its digits checked.
static int make_typeless(tok_text &t, int cls, const char *digits) {
    std::string d = digits;
    t.clear();
    t.add(typeless_letter(cls));
    t.add('\'');
    t.add(d.c_str());
    t.add('\'');
    if (!valid_digits(d.c_str(), typeless_radix(cls)))
        warn1(cls == TK_BIN ? "invalid binary constant"
                            : cls == TK_OCT ? "invalid octal constant" : "invalid hex constant");
    return cls;
}

// The text between the quotes of a constant in FORTRAN form.
static std::string quoted_inner(const char *text) {
    const char *q = strchr(text, '\'');
    std::string s = q ? q + 1 : "";
    if (!s.empty()) s.pop_back();
    return s;
}

// VAX '...'X and '...'O (-FXV=h).
static int vax_typeless(tok_text &t) {
    if (!opt_on(OPT_FXV, 'h')) return TK_CHAR;
    int c = raw_char();
    int cls = (c | 0x20) == 'x' ? TK_HEX : (c | 0x20) == 'o' ? TK_OCT : 0;
    if (!cls || c >= 256) {
        unread(c);
        return TK_CHAR;
    }
    return make_typeless(t, cls, quoted_inner(t.p).c_str());
}

// B'..', O'..', Z'..' (and CDC5 R'..', L'..'): a one-letter name directly followed by a quote.
static int letter_constant(tok_text &t) {
    int letter = t.p[0] | 0x20;
    int cls = letter == 'b' && opts.vendor != VND_PRIME ? TK_BIN
              : letter == 'o'                          ? TK_OCT
              : letter == 'z'                          ? TK_HEX
              : opts.vendor == VND_CDC5 && (letter == 'r' || letter == 'l') ? TK_CHAR
                                                                             : 0;
    if (!cls) return TK_NAME;
    int q = raw_char();
    if (q != '\'' && !(q == '"' && !opt_on(OPT_FXV, '"'))) {
        unread(q);
        return TK_NAME;
    }
    char body[TOKEN_BUF_SIZE];
    tok_text k(body);
    scan_char_constant(k, q);
    if (cls == TK_CHAR) {
        t.clear();
        t.add(letter - 'a' + 'A');
        t.add(body);
        return TK_CHAR;
    }
    return make_typeless(t, cls, quoted_inner(body).c_str());
}

// PDP "digits (-FXV="): an octal constant.
static int pdp_octal(tok_text &t) {
    int c = follow_char();
    if (!is_digit(c)) {
        unread(c);
        return '"';
    }
    char digits[TOKEN_BUF_SIZE];
    tok_text d(digits);
    d.add(c);
    scan_more_digits(d);
    return make_typeless(t, TK_OCT, digits);
}

// MS radix constant r#digits: radix 2, 8 and 16 keep their digits, any other radix is
// converted to a hexadecimal constant.
static int radix_constant(tok_text &t, long radix, bool after_int) {
    char digits[TOKEN_BUF_SIZE];
    tok_text d(digits);
    scan_alnum(d);
    if (d.n == 0) {
        if (!after_int) return '#';
        unread('#');
        return TK_INT;
    }
    if (radix == 2) return make_typeless(t, TK_BIN, digits);
    if (radix == 8) return make_typeless(t, TK_OCT, digits);
    if (radix == 16) return make_typeless(t, TK_HEX, digits);
    unsigned long long v = 0;
    bool ok = radix >= 2 && radix <= 36 && valid_digits(digits, (int)radix);
    for (const char *s = digits; ok && *s; ++s) {
        int c = *s | 0x20;
        int dv = is_digit(c) ? c - '0' : c - 'a' + 10;
        ok = !__builtin_mul_overflow(v, (unsigned long long)radix, &v) &&
             !__builtin_add_overflow(v, (unsigned long long)dv, &v);
    }
    if (!ok) warn1("invalid radix constant");
    return make_typeless(t, TK_HEX, strf("%llX", ok ? v : 0ULL).c_str());
}

// After an integer: a dot operator leaves it alone, a '.' makes a real; MS '#', DG 'K';
// then the exponent.
static int after_integer(tok_text &t) {
    int c = follow_char();
    if (c == '.') {
        if (int op = try_dot_operator()) {
            unread(op);
            return TK_INT;
        }
        return scan_fraction(t);
    }
    if (c == '#' && opts.vendor == VND_MS) {
        long radix = t.n > 3 ? 0 : strtol(t.p, nullptr, 10);
        return radix_constant(t, radix, true);
    }
    if ((c == 'k' || c == 'K') && opts.vendor == VND_DG) {
        int d = raw_char();
        unread(d);
        if (!is_name_char(d)) return make_typeless(t, TK_OCT, std::string(t.p).c_str());
    }
    unread(c);
    return scan_exponent(t, TK_INT);
}

// ---- assembly ----

// Two-character operators: the first character read, `second` and the class it makes.
static int pair_operator(int second, int cls, int alone) {
    int c = follow_char();
    if (c == second) return cls;
    unread(c);
    return alone;
}

static int assemble(int c, tok_text &t) {
    switch (c) {
    case '.': {
        if (int op = try_dot_operator()) return op;
        int d = follow_char();
        unread(d);
        if (!is_digit(d)) return '.';
        t.clear();
        return scan_fraction(t);
    }
    case '/': {
        int d = follow_char();
        if (d == '=') return TK_NE;
        if (d == '/') return TK_CONCAT;
        unread(d);
        return '/';
    }
    case '<': return pair_operator('=', TK_LE, TK_LT);
    case '>': return pair_operator('=', TK_GE, TK_GT);
    case '=': return pair_operator('=', TK_EQ, '=');
    case '*': return pair_operator('*', TK_POWER, '*');
    case LIT_MARKER: return TK_LITLINE;
    case PP_MARKER: handle_command(); return TK_EOS;
    case TK_CHAR: return vax_typeless(t);
    case '"': return opt_on(OPT_FXV, '"') ? pdp_octal(t) : '"';
    case TK_NAME: return t.n == 1 ? letter_constant(t) : TK_NAME;
    case '#': return opts.vendor == VND_MS ? radix_constant(t, 16, false) : '#';
    case TK_INT: return after_integer(t);
    default: return c;
    }
}

// Classes whose token has no text.
static bool textless(int cls) {
    return cls == TK_EOF || cls == TK_EOS || cls == TK_LITLINE || cls == TK_TRUE ||
           cls == TK_FALSE || (cls >= TK_LT && cls <= TK_POWER);
}

int next_token(char *buf) {
    int c = next_basic_token(buf);
    if (c >= 300 && c != TK_CHAR) return c;   // pushed-back classes, Hollerith
    tok_text t(buf, (int)strlen(buf));
    int cls = assemble(c, t);
    if (textless(cls)) buf[0] = 0;
    return cls;
}

// Names, integers, reals, doubles and Hollerith go back with a blank on either side; other
// tokens as their text, or as their class when they have none.
void push_token(int cls, const char *text) {
    switch (cls) {
    case TK_NAME: case TK_INT: case TK_REAL: case TK_DBL: case TK_HOLL:
        unread(' ');
        unread_text(text);
        unread(' ');
        return;
    default:
        if (text && *text) unread_text(text);
        else unread(cls);
    }
}

int peek_token() {
    char buf[TOKEN_BUF_SIZE];
    int cls = next_token(buf);
    push_token(cls, buf);
    return cls;
}
