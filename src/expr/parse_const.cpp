// src/expr/parse_const.cpp - constants: integer, real, character, typeless, Hollerith and
// logical constants with their kind suffixes and vendor forms, complex constants, and the
// processing of quoted strings.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parse_internal.h"

bool is_constant_token(int cls)
{
    switch (cls) {
    case TK_INT: case TK_REAL: case TK_DBL: case TK_QUAD: case TK_CHAR: case TK_BIN: case TK_HEX:
    case TK_OCT: case TK_HOLL: case TK_TRUE: case TK_FALSE:
        return true;
    default:
        return false;
    }
}

// -FX=9: a kind suffix `_k` directly after a constant (the tokenizer reads it as a name).
// -1 when there is none, 0 when the kind is not a number.
static int kind_suffix()
{
    if (!opt_on(OPT_FX, '9') || peek_token() != TK_NAME) return -1;
    char name[TOKEN_BUF_SIZE];
    next_token(name);
    if (name[0] != '_') {
        push_token(TK_NAME, name);
        return -1;
    }
    int kind = 0;
    for (const char *p = name + 1; *p; p++) {
        if (!isdigit((unsigned char)*p) || kind > 1000) return 0;
        kind = kind * 10 + (*p - '0');
    }
    return kind;
}

// The next token is the single-letter name `a` or `b` (vendor suffix letters); consumed if so.
static int letter_suffix(char a, char b)
{
    if (peek_token() != TK_NAME) return 0;
    char name[TOKEN_BUF_SIZE];
    next_token(name);
    int c = tolower((unsigned char)name[0]);
    if (name[1] == 0 && (c == a || c == b)) return c;
    push_token(TK_NAME, name);
    return 0;
}

// The value of a digit string, saturated at the largest value.
static uint64_t digits_value(const std::string &text)
{
    uint64_t v = 0;
    for (char c : text) {
        if (v > (UINT64_MAX - 9) / 10) return UINT64_MAX;
        v = v * 10 + (uint64_t)(c - '0');
    }
    return v;
}

// Integer constants: kind suffix (-FX=9), I/J suffix (HP), INTEGER*2 range, L for 16-bit C.
static xnode *integer_const(std::string text)
{
    int type = typ_default_int();
    switch (kind_suffix()) {
    case -1: break;
    case 1: type = F_INT1; break;
    case 2: type = F_INT2; break;
    case 4: type = F_INT4; break;
    case 8: type = F_INT8; break;
    default: warn1("expecting 1, 2, 4, or 8 for integer constant kind");
    }
    if (opts.vendor == VND_HP) {
        int c = letter_suffix('i', 'j');
        if (c) type = c == 'i' ? F_INT2 : F_INT4;
    }
    uint64_t value = digits_value(text);
    if (type == F_INT2 && value > 32767) {
        warn1("integer constant exceeds integer size!");
        type = F_INT4;
    }
    if (type == F_INT4 && !opts.c_int32 && value < 32767) text += 'L';
    if (opt_on(OPT_OP, 'm') && value == 0) return digit_leaf(0, type);
    return snode(XN_NUM, type, text.c_str());
}

// Real constants: kind suffix, the quad check, the exponent letter made 'e'.
static xnode *real_const(int cls, std::string text)
{
    switch (kind_suffix()) {
    case -1: break;
    case 4: cls = TK_REAL; break;
    case 8: cls = TK_DBL; break;
    case 16: cls = TK_QUAD; break;
    default: error("expecting 4, 8, or 16 for real constant kind");
    }
    if (cls == TK_QUAD && !opt_on(OPT_FX, 'q')) error("quad precision constant used");
    size_t e = text.find_first_of("DEQdq");
    if (e != std::string::npos) text[e] = 'e';
    int type = cls == TK_QUAD ? F_QUAD : cls == TK_DBL ? F_DBL : opt_on(OPT_FX, 'r') ? F_DBL : F_REAL;
    return snode(XN_NUM, type, text.c_str());
}

static xnode *logical_const(int cls)
{
    int type = typ_default_log();
    switch (kind_suffix()) {
    case -1: break;
    case 1: type = F_LOG1; break;
    case 2: type = F_LOG2; break;
    case 4: type = F_LOG4; break;
    case 8: type = F_LOG8; break;
    default: warn1("expecting 1, 2, 4, or 8 for logical constant kind");
    }
    return lnode(cls == TK_TRUE ? XN_TRUE : XN_FALSE, type, nullptr);
}

// Hollerith: the characters after the count and the H.
static xnode *hollerith_const(const char *text)
{
    const char *p = text;
    while (isdigit((unsigned char)*p)) p++;
    if (*p == 'h' || *p == 'H') p++;
    std::string chars(p, strnlen(p, XP_MAX_HOLLERITH));
    return snode(XN_HOLL, chars.size() == 1 ? F_INT1 : typ_default_int(), chars.c_str());
}

static xnode *typeless_const(int cls, const char *text)
{
    std::string upper(text);
    for (char &c : upper) c = (char)toupper((unsigned char)c);
    return snode(cls, typ_default_int(), upper.c_str());
}

xnode *const_primary(int cls)
{
    std::string text = xp_tok;
    switch (cls) {
    case TK_INT: return integer_const(text);
    case TK_REAL: case TK_DBL: case TK_QUAD: return real_const(cls, text);
    case TK_CHAR: {
        bool c_string = opts.vendor == VND_MS && letter_suffix('c', 'c');
        return snode(XN_STR, F_CHAR, prepfstr(c_string, text.c_str()).c_str());
    }
    case TK_BIN: case TK_HEX: case TK_OCT: return typeless_const(cls, text.c_str());
    case TK_HOLL: return hollerith_const(text.c_str());
    default: return logical_const(cls);
    }
}

// ---- Complex constants --------------------------------------------------------------------------

// Tokens read ahead, pushed back newest first when they turn out to be no complex constant.
struct read_ahead {
    std::vector<std::pair<int, std::string>> tokens;
    int next()
    {
        int c = read_token();
        tokens.emplace_back(c, xp_tok);
        return c;
    }
    void push_back_all()
    {
        for (size_t i = tokens.size(); i-- > 0;) push_token(tokens[i].first, tokens[i].second.c_str());
        tokens.clear();
    }
};

static bool complex_part_token(int c) { return c == TK_INT || c == TK_REAL || c == TK_DBL; }

// One part: an integer part is read as a REAL constant with a '.' appended.
static xnode *complex_part(bool negative, int cls, const std::string &text)
{
    xnode *n = cls == TK_INT ? real_const(TK_REAL, text + ".") : real_const(cls, text);
    return negative ? unode(XN_MINUS, n->type, n) : n;
}

// [sign] constant ',' [sign] constant ')' after a '('.
xnode *complex_const()
{
    read_ahead ra;
    int c = ra.next();
    bool neg1 = c == '-';
    if (c == '-' || c == '+') c = ra.next();
    if (!complex_part_token(c) || peek_token() != ',') {
        ra.push_back_all();
        return nullptr;
    }
    std::string re_text = xp_tok;
    int re_cls = c;
    skip_token();
    c = read_token();
    bool neg2 = c == '-';
    if (c == '-' || c == '+') c = read_token();
    if (!complex_part_token(c)) error("expecting arithmetic const for complex imaginary component");
    std::string im_text = xp_tok;
    if (!accept(')')) error("missing ')' of complex constant");
    xnode *pair = bnode(XN_LIST, complex_part(neg1, re_cls, re_text), complex_part(neg2, c, im_text));
    int type = pair->type == F_DBL ? F_DCPLX : F_CPLX;
    if (type == F_DCPLX && !opt_on(OPT_FX, 'z')) error("double precision complex constant used");
    xlink.complex_used();
    return lnode(XN_CPLX, type, pair);
}

// ---- Quoted strings ----------------------------------------------------------------------------

// DG: <NAME> or <octal> character names.
struct dg_name {
    const char *name;
    char code;
};
static const dg_name dg_names[] = {
    {"BEL", 7}, {"HT", '\t'}, {"TAB", '\t'}, {"LF", '\n'}, {"NL", '\n'},
    {"FF", '\f'}, {"CR", '\r'}, {"LT", '<'}, {"GT", '>'},
};

static bool is_octal(char c) { return c >= '0' && c <= '7'; }

// At a '<' of a DG string: appends the character it names and returns the position after the
// '>'; returns p unchanged when the text names nothing (the '<' stays).
static const char *dg_char(const char *p, std::string &out)
{
    const char *close = strchr(p, '>');
    if (is_octal(p[1])) {
        const char *q = p + 1;
        int code = 0;
        while (is_octal(*q)) code = (code * 8 + (*q++ - '0')) & 0xff;
        if (*q != '>') error("Illegal <chars> in DG string constant");
        if (code == 2) warn1("embedding 2 (^B) in string conflicts w/<NUL> transl");
        out += (char)code;
        return q + 1;
    }
    if (!close) return p;
    std::string word(p + 1, close);
    for (char &c : word) c = (char)toupper((unsigned char)c);
    if (word == "NUL") {
        bool last = close[1] == '\'' && close[2] != '\'';
        if (!last) warn1("Use of <NUL> in string - BEWARE SHORT STRINGS IN C!");
        out += last ? '\0' : '\2';
        return close + 1;
    }
    for (const dg_name &d : dg_names)
        if (word == d.name) {
            out += d.code;
            return close + 1;
        }
    return p;
}

static int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = (char)tolower((unsigned char)c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// At a backslash of a C string: appends the escaped character, returns the position after it.
static const char *c_escape(const char *p, std::string &out)
{
    static const char letters[] = "abfnrtv", codes[] = "\a\b\f\n\r\t\v";
    char c = p[1];
    if (c == 0) return p + 1;
    if (c == '0' && is_octal(p[2]) && is_octal(p[3])) {
        out += (char)(((p[2] - '0') * 8 + (p[3] - '0')) & 0xff);
        return p + 4;
    }
    if (c == 'x' && hex_digit(p[2]) >= 0 && hex_digit(p[3]) >= 0) {
        out += (char)(hex_digit(p[2]) * 16 + hex_digit(p[3]));
        return p + 4;
    }
    const char *l = strchr(letters, c);
    out += l ? codes[l - letters] : c;
    return p + 2;
}

std::string prepfstr(bool c_string, const char *text)
{
    if (text[0] != '\'') {
        internal_warningf("prepfstr:!': %s", text);
        return text;
    }
    bool dg = opts.vendor == VND_DG || opts.vendor == VND_DG5;
    bool escapes = c_string || opts.vendor == VND_IBMVS || opts.vendor == VND_SGI;
    std::string out;
    const char *p = text + 1;
    while (*p) {
        if (*p == '\'') {
            if (p[1] != '\'') break;
            out += '\'';
            p += 2;
        } else if (dg && *p == '<') {
            const char *next = dg_char(p, out);
            if (next == p) out += *p++;
            else p = next;
        } else if (escapes && *p == '\\') {
            p = c_escape(p, out);
        } else {
            out += *p++;
        }
    }
    if (opt_on(OPT_STR, 't'))
        while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}
