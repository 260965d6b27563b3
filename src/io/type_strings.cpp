// src/io/type_strings.cpp - the type strings of the transfer calls: one conversion per item,
// each followed by a blank, that tell the run-time library the type of every argument; and the
// printf and scanf formats that list-directed output and C-format input pass to the C library.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "io/io.h"
#include "options/settings.h"
#include "symbols/typestmt.h"

static bool whole_array(const xnode *t)
{
    return xn_has(t, XF_WHOLE) && (t->code == XN_ARRAY || xn_has(t, XF_MEMBER));
}

// An INTEGER*1 name of length 1 holds a character.
static bool byte_char(const xnode *t)
{
    return (t->code == XN_VAR || t->code == XN_ARRAY) && t->sym && t->sym->chrlen == 1;
}

// A CHARACTER item stored without a NUL: substrings and fixed-length objects.
static bool fixed_chars(const xnode *t)
{
    if (t->code == XN_SUBSTR) return true;
    return (t->code == XN_VAR || t->code == XN_ARRAY) && (t->sym->flags & SF_FIXSTR);
}

// A dummy argument passed by value arrives in its promoted type.
static int item_type(const xnode *t)
{
    if (t->code == XN_VAR && (t->sym->flags & SF_DUMMY) && xlink.dummy_by_value(t->sym))
        return typ_promote(t->type);
    return t->type;
}

// ---- One conversion per kind -------------------------------------------------------------------

static std::string unformatted(const xnode *t, bool input)
{
    if (whole_array(t) || t->type == F_RECORD) return "%& ";
    if (t->type == F_CHAR)
        return input && t->code == XN_VAR && !(t->sym->flags & SF_FIXSTR) ? "%S " : "%& ";
    switch (t->type) {
    case F_LOG1: case F_INT1: return "%c ";
    case F_LOG2: case F_INT2: return "%hi ";
    case F_LOG4: case F_INT4: return "%li ";
    case F_LOG8: case F_INT8: return "%Li ";
    case F_REAL: return "%f ";
    case F_DBL: return "%lf ";
    case F_QUAD: return "%Lf ";
    case F_CPLX: return "%z ";
    case F_DCPLX: return "%lz ";
    }
    warn1("INTERNAL: bad type in unformatted control str");
    return "%??? ";
}

static std::string formatted_out(const xnode *t)
{
    std::string a = whole_array(t) && t->type >= F_LOG1 && t->type <= F_QUAD ? "A" : "";
    switch (item_type(t)) {
    case F_CHAR: return "%" + a + "s ";
    case F_LOG1: return "%" + a + "T ";
    case F_LOG2: return "%" + a + "ht ";
    case F_LOG4: return "%" + a + "lt ";
    case F_LOG8: return "%" + a + "Lt ";
    case F_INT1: return "%" + a + "c ";
    case F_INT2: return "%" + a + "hd ";
    case F_INT4: return "%" + a + "ld ";
    case F_INT8: return "%" + a + "Ld ";
    case F_REAL: return "%" + a + "g ";
    case F_DBL: return "%" + a + "lg ";
    case F_QUAD: return "%" + a + "Lg ";
    case F_CPLX: case F_DCPLX: return "%f %f ";
    }
    internal_warning("bld_fmtstr:oftype");
    return " ??? ";
}

static std::string formatted_in(const xnode *t)
{
    std::string a = whole_array(t) ? "A" : "";
    switch (t->type) {
    case F_CHAR: return "%" + a + (fixed_chars(t) ? "C " : "R ");
    case F_LOG1: return "%" + a + "T ";
    case F_LOG2: return "%" + a + "ht ";
    case F_LOG4: return "%" + a + "lt ";
    case F_INT1: return "%" + a + (byte_char(t) ? "c " : "b ");
    case F_INT2: return "%" + a + "hd ";
    case F_INT4: return "%" + a + "ld ";
    case F_REAL: return "%" + a + "f ";
    case F_DBL: return "%" + a + "lf ";
    case F_QUAD: return "%" + a + "Lf ";
    case F_CPLX: return "%" + a + "z ";
    case F_DCPLX: return "%" + a + "lz ";
    }
    internal_error("bld_instr:ftype");
}

// List-directed output: a printf conversion. INTEGER*8 is a long long, so it takes "ll".
static std::string list_directed_out(const xnode *t)
{
    bool fixed = opt_on(OPT_IO, 'f');
    switch (item_type(t)) {
    case F_CHAR: return "%s ";
    case F_INT1: return fixed ? "%13d " : byte_char(t) ? "%c " : "%d ";
    case F_INT2: return fixed ? "%13hd " : "%hd ";
    case F_INT4: return typ_lp64() ? (fixed ? "%13d " : "%d ") : fixed ? "%13ld " : "%ld ";
    case F_INT8: return fixed ? "%13lld " : "%lld ";
    case F_REAL: return fixed ? "%13.5g " : "%g ";
    case F_DBL: return fixed ? "%21.13g " : "%g ";
    case F_QUAD: return fixed ? "%30.22Lg " : "%Lg ";
    case F_LOG1: case F_LOG2: case F_LOG4: case F_LOG8: return "%c ";
    case F_CPLX: case F_DCPLX: return fixed ? "(%13.5g,%13.5g) " : "(%g,%g) ";
    }
    internal_warning("bld_ldfmtstr:oftype");
    return " ??? ";
}

// C-format input (-IO=c): a scanf conversion. CHARACTER reads at most its length; a one-byte
// integer or logical is read as a char-sized number.
static std::string scanf_in(const xnode *t)
{
    switch (t->type) {
    case F_CHAR: {
        int n = chr_const_len(t);
        if (n < 1) error("CHARACTER item of unknown length with C style fmt'd INput");
        return fixed_chars(t) ? strf("%%%dc ", n) : strf("%%%ds ", n);
    }
    case F_LOG4: case F_INT4: return typ_lp64() ? "%d " : "%ld ";
    case F_REAL: return "%f ";
    case F_DBL: return "%lf ";
    case F_QUAD: return "%Lf ";
    case F_CPLX: return "%f %f ";
    case F_DCPLX: return "%lf %lf ";
    case F_LOG1: case F_INT1: return "%hhd ";
    case F_LOG8: case F_INT8: error("unsupported type with C style fmt'd INput");
    }
    return "%hd ";
}

std::string ts_item(ts_kind kind, const xnode *item)
{
    switch (kind) {
    case TS_UNF_OUT: return unformatted(item, false);
    case TS_UNF_IN: return unformatted(item, true);
    case TS_FMT_OUT: return formatted_out(item);
    case TS_IN: return formatted_in(item);
    case TS_LD_OUT: return list_directed_out(item);
    case TS_SCANF: return scanf_in(item);
    }
    return "";
}

static void check_size(ts_kind kind, const std::string &s)
{
    bool unf = kind == TS_UNF_OUT || kind == TS_UNF_IN;
    if ((int)s.size() <= (unf ? MAX_UNF_TYPESTR : MAX_TYPESTR)) return;
    if (unf) fatal("UNFormatted control string generated is too big");
    if (kind == TS_IN || kind == TS_SCANF) fatal("C format control string generated is too big");
    fatal("format control string generated is too big");
}

std::string ts_string(ts_kind kind, const std::vector<const xnode *> &items, unsigned flags)
{
    std::string s = (flags & TSF_CONTINUES_IN) ? "%+ " : "";
    for (const xnode *t : items) s += ts_item(kind, t);
    if (flags & TSF_CONTINUES_OUT) s += "%+";
    if (flags & TSF_ENDS) s += "\\n";
    check_size(kind, s);
    return "\"" + s + "\"";
}
