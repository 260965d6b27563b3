// src/stmt/proto_reader.cpp - reading a C prototype file: a small C tokenizer, the preprocessor
// lines and option markers, and the declarations that fill the prototype table.
#include <cctype>
#include <cstring>

#include "diag/diag.h"
#include "options/options.h"
#include "options/settings.h"
#include "stmt/prototypes.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

namespace {

constexpr size_t MAX_PROTO_TOKEN = 512;  // longer names and lines are cut, never overrun

// Token codes sit outside the range of a char, so a single character is returned as its own code.
enum : int { PT_EOF = -1, PT_NAME = 256, PT_INT, PT_PP, PT_MARK };

// tok and text hold the current token; peek_tok and peek_text hold at most one token read ahead.
// path is a reference, so the caller's string must outlive the read.
struct proto_file {
    const std::string &path;
    FILE *f;
    bool read_only;
    long line = 1;
    bool line_start = true;  // only blanks so far on this line
    int tok = 0;
    std::string text;
    bool have_peek = false;
    int peek_tok = 0;
    std::string peek_text;
};

[[noreturn]] void fail(const proto_file &pf, const std::string &msg) { prototype_error(pf.path, pf.line, msg); }

// A newline counts the line and marks the start of the next one, which is how scan knows a '#'
// begins a preprocessor line.
int get(proto_file &pf)
{
    int c = fgetc(pf.f);
    if (c == '\n') {
        ++pf.line;
        pf.line_start = true;
    }
    return c;
}

// Pushing back a newline undoes its line count, so an error reported afterwards names the right
// line.
void unget(proto_file &pf, int c)
{
    if (c == EOF) return;
    if (c == '\n') --pf.line;
    ungetc(c, pf.f);
}

// Characters past MAX_PROTO_TOKEN are dropped silently, so an overlong name compares as its cut
// prefix.
void keep(std::string &s, int c)
{
    if (s.size() < MAX_PROTO_TOKEN) s += (char)c;
}

// '$' is part of a name only with the d suboption of OPT_CT.
bool name_char(int c)
{
    return isalnum(c) || c == '_' || (c == '$' && opt_on(OPT_CT, 'd'));
}

// A preprocessor line as one token of its identifier characters ("#ifdef X" reads "ifdefX").
int pp_line(proto_file &pf)
{
    pf.text.clear();
    for (int c = get(pf); c != EOF && c != '\n'; c = get(pf)) {
        // A backslash-newline joins the next line; a backslash before any other character keeps
        // only that character.
        if (c == '\\') {
            int d = get(pf);
            if (d == '\n') continue;
            c = d;
        }
        // Only identifier characters are kept, so "#include <x.h>" reads "includexh", and
        // read_prototype_file only tests prefixes such as "include" and "if".
        if (isalnum(c) || c == '_') keep(pf.text, c);
    }
    return PT_PP;
}

// A block comment; one that begins "/*<" is a marker whose text follows the '<'.
int block_comment(proto_file &pf)
{
    pf.text.clear();
    int c = get(pf);
    bool marker = c == '<';
    if (marker) c = get(pf);
    for (int prev = 0; c != EOF; prev = c, c = get(pf)) {
        if (prev == '*' && c == '/') {
            if (marker && !pf.text.empty()) pf.text.pop_back();  // the '*' of "*/"
            // An ordinary comment returns 0, which scan takes as "keep scanning".
            return marker ? PT_MARK : 0;
        }
        if (marker) keep(pf.text, c);
    }
    // An unterminated comment fails here.
    fail(pf, "unexpected end of prototype file");
}

int scan(proto_file &pf)
{
    for (;;) {
        int c = get(pf);
        if (c == EOF) return PT_EOF;
        if (c == '\n' || isspace(c)) continue;
        // Only the first non-blank character of a line can begin a preprocessor line; a '#' later
        // on the line is returned as a plain character.
        bool first = pf.line_start;
        pf.line_start = false;
        if (c == '#' && first) return pp_line(pf);
        if (c == '/') {
            int d = get(pf);
            if (d == '*') {
                if (int t = block_comment(pf)) return t;
                continue;
            }
            if (d == '/') {
                while ((d = get(pf)) != EOF && d != '\n') {}
                continue;
            }
            // A lone '/' is returned as itself, with its following character pushed back.
            unget(pf, d);
            return c;
        }
        pf.text.clear();
        // A name cannot start with a digit; a run of digits becomes PT_INT, with no sign or
        // suffix.
        if (name_char(c) && !isdigit(c)) {
            for (; name_char(c); c = get(pf)) keep(pf.text, c);
            unget(pf, c);
            return PT_NAME;
        }
        if (isdigit(c)) {
            for (; isdigit(c); c = get(pf)) keep(pf.text, c);
            unget(pf, c);
            return PT_INT;
        }
        pf.text = std::string(1, (char)c);
        return c;
    }
}

int next(proto_file &pf)
{
    if (pf.have_peek) {
        pf.have_peek = false;
        pf.tok = pf.peek_tok;
        pf.text = pf.peek_text;
        return pf.tok;
    }
    return pf.tok = scan(pf);
}

int peek(proto_file &pf)
{
    if (!pf.have_peek) {
        // Scanning ahead overwrites text, so the current token's text is saved and restored; the
        // look-ahead text waits in peek_text for next to take it.
        std::string saved = pf.text;
        pf.peek_tok = scan(pf);
        pf.peek_text = pf.text;
        pf.text = saved;
        pf.have_peek = true;
    }
    return pf.peek_tok;
}

void expect(proto_file &pf, int c)
{
    if (next(pf) != c) fail(pf, "unexpected char(s) in prototype file");
}

// ---- Markers -------------------------------------------------------------------------------------

void set_option(const char *word)
{
    process_word(word, WS_COMMAND);
    apply_options();
}

void marker(const std::string &m)
{
    // Prefixes are tested with rfind at position 0, so "NP-" and "I4-" must be tried before "NP"
    // and "I4", which they also begin with.
    bool promotion = !opt_on(OPT_NO, 'p');
    if (m.rfind("NP-", 0) == 0) {
        if (!promotion) ini_error("prototypes defined with type promotion ON!");
    } else if (m.rfind("NP", 0) == 0) {
        if (promotion) {
            notice_warning("turning OFF type promotion from prototype file");
            set_option("-NO=p");
        }
    } else if (m.rfind("I8", 0) == 0) {
        if (typ_default_int() != F_INT8) ini_error("Turn ON FX=8, since Prototypes generated w/FX=8");
    } else if (m.rfind("I2", 0) == 0) {
        if (typ_default_int() != F_INT2) ini_error("Turn ON FX=2, since Prototypes generated w/FX=2");
    } else if (m.rfind("I4-", 0) == 0) {
        if (typ_default_int() != F_INT2) {
            notice_warning("turning FX=2 option ON from prototype file");
            set_option("-FX=2");
        }
    } else if (m.rfind("I4", 0) == 0) {
        if (typ_default_int() == F_INT2) ini_error("prototypes defined with INTEGER*4 default!");
    }
}

// ---- Parameters ----------------------------------------------------------------------------------

// An optional parameter name after a type.
void parameter_name(proto_file &pf)
{
    // The name after a type is optional, so both "int" and "int n" read as one parameter.
    if (peek(pf) == PT_NAME) next(pf);
}

void dimensions(proto_file &pf, proto_slot &a)
{
    // Only the first bracket may be empty. "[][10]" gives ndims 2 with extents {0, 10}, while
    // "[0]", "[5][]" or more than PROTO_MAX_DIMS brackets fail.
    while (peek(pf) == '[') {
        next(pf);
        if (a.ndims == PROTO_MAX_DIMS) fail(pf, "too many dimensions in prototype");
        int32_t extent = 0;
        if (peek(pf) == PT_INT) {
            next(pf);
            // More than nine digits count as 0 and fail, which keeps strtol and the int32_t cast
            // from overflowing.
            long n = pf.text.size() > 9 ? 0 : strtol(pf.text.c_str(), nullptr, 10);
            if (n <= 0) fail(pf, "expecting dimension in prototype");
            extent = (int32_t)n;
        } else if (a.ndims > 0) {
            fail(pf, "expecting dimension in prototype");
        }
        expect(pf, ']');
        a.extents[a.ndims++] = extent;
    }
}

// "(*)()" or "(*)(void)" after a type: a procedure.
void procedure_parameter(proto_file &pf, proto_slot &a)
{
    // Consumes the peeked '(' and then requires exactly "*)(" with an optional void before ")"; a
    // name inside the first parentheses fails.
    next(pf);
    expect(pf, '*');
    expect(pf, ')');
    expect(pf, '(');
    if (peek(pf) == PT_NAME && pf.peek_text == "void") next(pf);
    expect(pf, ')');
    a.word |= PA_PROC;
}

// A C type name and what follows it; false for "void" standing alone.
bool typed_parameter(proto_file &pf, proto_slot &a)
{
    int type = typ_bycname(pf.text.c_str());
    if (!type) fail(pf, "unknown type in C prototype arg: " + pf.text);
    bool descr = type == F_DESCR;
    a.word = (uint16_t)type;
    int c = peek(pf);
    // A F_SUBR type not followed by '(' is a lone void; parameter_list decides whether it is
    // allowed there.
    if (type == F_SUBR && c != '(') return false;
    if (c == '*') {
        next(pf);
        // "char *" is a by-value string, while another "T *" stays a by-address slot of type T.
        if (type == F_CHAR) a.word |= PA_BYVAL;
        parameter_name(pf);
        return true;
    }
    if (descr) fail(pf, "illegal vaxdescr (%DESCR) usage, pointer expected");
    if (c == '(') {
        procedure_parameter(pf, a);
        return true;
    }
    parameter_name(pf);
    dimensions(pf, a);
    // With no pointer and no brackets, "int n" becomes a by-value scalar; "int a[][5]" stays by
    // address with two dimensions.
    if (a.ndims == 0) a.word |= PA_BYVAL;
    return true;
}

struct named_form {
    const char *name;
    uint16_t word;
};
// These names are tried before C type names and give their slot word directly.
constexpr named_form named_forms[] = {
    {"CHAR_INT", F_CHAR},          {"CHAR_UNSGN", F_CHAR},       {"STRING", F_CHAR | PA_BYVAL},
    {"structp", F_RECORD},         {"ALTRETN", F_INT2 | PA_ALTRET}, {"GLOBALREF", F_INT4 | PA_GLOBALREF},
};

// One parameter; false for a lone "void".
bool parameter(proto_file &pf, proto_slot &a)
{
    if (next(pf) != PT_NAME) fail(pf, "unexpected char(s) in prototype file");
    for (const named_form &n : named_forms)
        if (pf.text == n.name) {
            a.word = n.word;
            parameter_name(pf);
            return true;
        }
    return typed_parameter(pf, a);
}

void parameter_list(proto_file &pf, prototype *p)
{
    expect(pf, '(');
    if (peek(pf) == ')') {
        next(pf);
        // "()" marks the record PF_EMPTY and drops PF_ARGINFO: the function has no known argument
        // list.
        p->flags = (uint16_t)((p->flags | PF_EMPTY) & ~PF_ARGINFO);
        return;
    }
    for (;;) {
        proto_slot a;
        if (!parameter(pf, a)) {
            // void may only stand alone, as in "(void)", which yields zero arguments with argument
            // info; "(int, void)" fails.
            if (!p->args.empty() || peek(pf) != ')') fail(pf, "illegal use of void type in prototype");
        } else {
            // The size is checked before the push, so the list never grows past PROTO_MAX_ARGS.
            if (p->args.size() == PROTO_MAX_ARGS) fail(pf, "too many arguments");
            p->args.push_back(a);
        }
        int c = next(pf);
        if (c == ')') break;
        if (c != ',') fail(pf, "unexpected char(s) in prototype file");
    }
    p->nargs = (uint8_t)p->args.size();
}

// ---- Declarations --------------------------------------------------------------------------------

void skip_declaration(proto_file &pf)
{
    // Reading to the ';' also skips any further declarators of the same declaration.
    for (int c = next(pf); c != ';'; c = next(pf))
        if (c == PT_EOF) fail(pf, "unexpected end of prototype file");
}

std::string declared_name(proto_file &pf)
{
    if (next(pf) != PT_NAME) fail(pf, "unexpected char(s) in prototype file");
    std::string name = pf.text;
    // With the _ suboption of OPT_CT, one trailing underscore is dropped ("foo_" becomes "foo"); a
    // lone "_" stays.
    if (opt_on(OPT_CT, '_') && name.size() > 1 && name.back() == '_') name.pop_back();
    return name;
}

void declaration(proto_file &pf)
{
    // STRING is accepted as a return type and read as F_CHAR.
    int type = pf.text == "STRING" ? F_CHAR : typ_bycname(pf.text.c_str());
    if (!type) fail(pf, "unknown function type in C prototype: " + pf.text);
    for (;;) {
        std::string name = declared_name(pf);
        // The first record of a name wins: a repeated name warns, and the rest of its declaration,
        // including any names after it, is skipped.
        if (proto_lookup(name.c_str())) {
            prototype_warning(pf.path, pf.line, strf("ignoring function prototype %s(), since previously installed", name.c_str()));
            skip_declaration(pf);
            return;
        }
        prototype *p = proto_enter(name.c_str());
        p->flags = (uint16_t)(type | PF_ARGINFO);
        // A read-only file gives records that count as definitions and that later learning never
        // rewrites.
        if (pf.read_only) p->flags |= PF_DEF | PF_READONLY;
        p->in_c = protos.reading_included;
        parameter_list(pf, p);
        int c = next(pf);
        if (c == ';') return;
        // A comma begins another function with the same return type, as in "int f(int), g(void);".
        if (c != ',') fail(pf, "unexpected char(s) in prototype file");
    }
}

// Skips to the #endif that matches the conditional just read.
void skip_conditional(proto_file &pf)
{
    // Every line beginning "if" (if, ifdef, ifndef) nests one level deeper; #else and #elif do not
    // end the skip, and end of file ends it silently.
    for (int depth = 1; depth > 0;) {
        int c = next(pf);
        if (c == PT_EOF) return;
        if (c != PT_PP) continue;
        if (pf.text.rfind("if", 0) == 0) ++depth;
        else if (pf.text == "endif") --depth;
    }
}

}  // namespace

void read_prototype_file(const std::string &path, FILE *f, bool read_only)
{
    proto_file pf{path, f, read_only, 1, true, 0, {}, false, 0, {}};
    bool in_section = false;
    for (int c = next(pf); c != PT_EOF; c = next(pf)) {
        if (c == PT_MARK) {
            marker(pf.text);
        } else if (c == PT_PP) {
            // "#ifdef PROTOTYPES" opens the section that is read; its #else ends the whole read,
            // so the other branch is never parsed.
            if (pf.text == "ifdefPROTOTYPES") in_section = true;
            else if (pf.text.rfind("include", 0) == 0) continue;
            else if (in_section && pf.text == "else") return;
            else if (pf.text.rfind("if", 0) == 0) skip_conditional(pf);
        } else if (c == PT_NAME) {
            declaration(pf);
        } else {
            // Any top-level token other than a marker, a preprocessor line or a name, such as a
            // stray ';', stops the read.
            fail(pf, "unexpected char(s) in prototype file");
        }
    }
}
