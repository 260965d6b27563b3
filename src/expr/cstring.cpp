// src/expr/cstring.cpp - C string literals: from the raw text of a character constant, from the
// stored C text of a named constant, and the count of characters a literal stands for.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "output/outbuf.h"
#include "symbols/symbol.h"

// n as a count of characters to write exactly, or 0 for the whole text.
static int exact_count(int n) { return n == CHRLEN_ASSUMED ? 0 : n; }

// One character of a literal in C notation. Control characters are written in octal with
// three digits, so that a digit after them is not read into the escape; a DG <NUL> inside a
// string (code 2) stays code 2. A '?' after a '?' is escaped when a trigraph character follows,
// so that a strict ISO C compiler does not replace "??=" and its kind.
static std::string literal_char(const char *p, const char *start)
{
    unsigned char c = (unsigned char)*p;
    switch (c) {
    case 7: return "\\a";
    case '\t': return "\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '?':
        if (p > start && p[-1] == '?' && p[1] && strchr("=(/)'<!>-", p[1])) return "\\?";
        return "?";
    default: break;
    }
    if ((c >= 32 && c <= 126) || c >= 128) return std::string(1, (char)c);
    return strf("\\%03o", (unsigned)c);
}

void gen_cstring(const char *text, int n, outbuf *ob)
{
    n = exact_count(n);
    std::string lit = "\"";
    int count = 0;
    const char *start = text ? text : "";
    for (const char *p = start; *p && (!n || count < n); p++, count++) lit += literal_char(p, start);
    if (n && count < n) lit.append(n - count, ' ');
    lit += '"';
    ob_puts(lit.c_str(), ob);
}

// Length in text of the escape sequence at `p` (a backslash): a backslash and up to three octal
// digits, or a backslash and one character.
static int escape_width(const char *p)
{
    int w = 1;
    while (w < 4 && p[w] >= '0' && p[w] <= '7') w++;
    return w > 1 ? w : (p[1] ? 2 : 1);
}

void gen_parstr(const char *value, int n, outbuf *ob)
{
    n = exact_count(n);
    const char *p = value ? value : "\"";
    char quote = *p ? *p++ : '"';
    std::string lit = "\"";
    int count = 0;
    while (*p && *p != quote && (!n || count < n)) {
        int w = *p == '\\' ? escape_width(p) : 1;
        lit.append(p, w);
        p += w;
        count++;
    }
    if (n && count < n) lit.append(n - count, ' ');
    lit += '"';
    ob_puts(lit.c_str(), ob);
}

int cstrlen(const char *ctext)
{
    if (*ctext == '\'') return 1;
    const char *p = ctext;
    if (*p == '"')
        p++;
    else
        internal_warningf("cstrlen:!\": %s", ctext);
    int count = 0;
    while (*p && *p != '"') {
        p += *p == '\\' ? escape_width(p) : 1;
        count++;
    }
    return count;
}
