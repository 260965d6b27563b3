// src/io/io_operands.cpp - the arguments of the library calls: unit, stream, format and record,
// and the items as values (output) or addresses (input).
#include <string>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "io/io.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"

// Only an integer-typed node that isconst accepts (with false) gives a value; otherwise `value` is
// not written, so callers must test the result before reading it.
bool io_const_int(const xnode *t, long *value)
{
    if (!t || !typ_is_int(t->type) || !isconst(t, false)) return false;
    *value = eval_lexpr(t);
    return true;
}

// Expressions are written into the I/O scratch buffer without line breaks; the call layout
// breaks lines between arguments.
struct no_breaks {
    bool was = gx.breaks;
    no_breaks() { gx.breaks = false; }
    ~no_breaks() { gx.breaks = was; }
};

std::string io_expr(const xnode *t)
{
    // Each of these helpers resets the shared Tempio buffer and returns its text as a std::string,
    // so one helper's result is not lost when the next helper reuses the buffer.
    no_breaks nb;
    ob_reset(Tempio);
    genexpr(t, 1, Tempio);
    return ob_text(Tempio);
}

std::string io_nelem(const symbol *s)
{
    no_breaks nb;
    ob_reset(Tempio);
    nelem_text(s, Tempio);
    return ob_text(Tempio);
}

static std::string chr_operand(const xnode *t)
{
    no_breaks nb;
    ob_reset(Tempio);
    gen_chrexpr(t, Tempio);
    return ob_text(Tempio);
}

// Data in memory is passed where it lives; a constant, a concatenation or a function value
// (an output item only) by the pointer its expression yields.
static std::string chr_address(const xnode *t)
{
    // Parentheses are looked through only to choose between the two paths; the whole expression
    // `t`, parentheses included, is what gets generated.
    const xnode *in = t;
    while (in->code == XN_PAREN && in->right) in = in->right;
    if (in->code != XN_VAR && in->code != XN_ARRAY && in->code != XN_SUBSTR) return chr_operand(t);
    no_breaks nb;
    ob_reset(Tempio);
    gen_chraddr(t, Tempio);
    return ob_text(Tempio);
}

std::string io_chrlen(const xnode *t)
{
    no_breaks nb;
    ob_reset(Tempio);
    gen_chrlen(t, Tempio);
    return ob_text(Tempio);
}

// A constant's digits without the L that -C=2 appends.
static std::string without_l(std::string text)
{
    // Only one trailing L or l is removed, so "12L" gives "12".
    if (!text.empty() && (text.back() == 'L' || text.back() == 'l')) text.pop_back();
    return text;
}

std::string io_label(const xnode *label)
{
    // Labels 0 to 9 are digit nodes whose digit comes from the node code: XN_DIGIT0 + 7 gives "7".
    if (label->code >= XN_DIGIT0 && label->code <= XN_DIGIT9) return std::string(1, (char)('0' + label->code - XN_DIGIT0));
    return without_l(label->text);
}

std::string io_unit(const xnode *unit)
{
    switch (unit->code) {
    case XN_DEBUGUNIT: return "DEBUG_UNIT";
    case XN_STDOUT: return "STDOUT_UNIT";
    case XN_STDIN: return "STDIN_UNIT";
    case XN_SPECUNIT: return "SPEC_UNIT";
    }
    if (is_internal_unit(unit)) return "INTERNAL_UNIT";
    // An integer literal unit is passed as bare digits when it had an L, is INTEGER*2 or
    // opts.c_int32 is set, so "6L" gives "6"; otherwise "6" gives "(int)6".
    if (unit->code == XN_NUM && typ_is_int(unit->type)) {
        std::string digits = unit->text;
        bool had_l = digits != without_l(digits);
        if (had_l || unit->type == F_INT2 || opts.c_int32) return without_l(digits);
        return "(int)" + digits;
    }
    // Any other unit expression gets the same (int) cast unless c_int32 is on or the unit is
    // INTEGER*2.
    std::string text = io_expr(unit);
    return !opts.c_int32 && unit->type != F_INT2 ? "(int)" + text : text;
}

std::string io_fp(const xnode *unit, char dir)
{
    switch (unit->code) {
    case XN_DEBUGUNIT: return "debug_fp";
    case XN_STDOUT: return "stdout";
    case XN_STDIN: return "stdin";
    case XN_SPECUNIT: return "_spec_fp";
    }
    // An internal file's stream is its CHARACTER operand itself; other units wrap io_unit's text,
    // so unit 6 written gives UFPw((int)6) without c_int32.
    if (is_internal_unit(unit)) return chr_operand(unit);
    const char *open = dir == 'r' ? "UFPr(" : dir == 'w' ? "UFPw(" : "UFP(";
    return open + io_unit(unit) + ")";
}

bool numeric_array_format(const xnode *fmt)
{
    return fmt->code == XN_ARRAY && xn_has(fmt, XF_WHOLE) && !xn_has(fmt, XF_MEMBER) &&
           fmt->type != F_CHAR && fmt->type != F_RECORD;
}

// A FORMAT held in a numeric array (Hollerith data, FORTRAN 66): its storage as a string.
static std::string array_format(const xnode *fmt)
{
    const dataobj *d = sym_data(fmt->sym);
    // The count is a literal only for an array with data, fixed bounds and a positive count; 10
    // elements of a 4-byte type give a length of 10*4, otherwise the count expression appears in
    // parentheses.
    bool known = d && !(d->aflags & AF_VARBOUNDS) && d->nelem > 0;
    std::string count = known ? strf("%ld", (long)d->nelem) : "(" + io_nelem(fmt->sym) + ")";
    return "ntS((char*)" + io_expr(fmt) + "," + count + strf("*%d)", typ_size(fmt->type));
}

std::string genfmt(const xnode *fmt)
{
    if (!fmt) return "\"\"";
    if (fmt->code == XN_LISTFMT) return "\"*\"";
    if (fmt->type == F_CHAR) return chr_operand(fmt);
    if (numeric_array_format(fmt)) return array_format(fmt);
    // An integer variable format is passed through FMTR; -IO=z rejects it.
    if (fmt->code == XN_VAR && typ_is_int(fmt->type)) {
        if (opt_on(OPT_IO, 'z')) error("assigned variable formats aren't allowed w/IO=z option");
        format_used();
        return "FMTR(" + io_expr(fmt) + ")";
    }
    long label;
    // What remains must be an integer constant label: with -IO=z label 100 gives _F100, otherwise
    // it is passed through FMTR.
    if (!io_const_int(fmt, &label)) internal_error("genfmt:bad_fmt");
    format_used();
    if (opt_on(OPT_IO, 'z')) return "_F" + io_label(fmt);
    return "FMTR(" + io_expr(fmt) + ")";
}

std::string io_record(const xnode *rec)
{
    std::string text = io_expr(rec);
    // An INTEGER*4 record number is passed unchanged; any other type is prefixed with
    // typ_int4_cast's text.
    return rec->type == F_INT4 ? text : typ_int4_cast() + text;
}

std::string io_value(const xnode *item)
{
    if (item->type == F_CHAR) return chr_operand(item);
    std::string text = io_expr(item);
    // Complex values are wrapped in ZPAIR.
    if (typ_is_cplx(item->type)) return "ZPAIR(" + text + ")";
    return text;
}

std::string io_address(const xnode *item)
{
    if (item->type == F_CHAR) return chr_address(item);
    // A whole array, or a whole item with XF_MEMBER, is passed as its expression text. Otherwise a
    // leading '*' is dropped instead of adding '&', so "*p" gives "p" and "x" gives "&x".
    if (xn_has(item, XF_WHOLE) && (item->code == XN_ARRAY || xn_has(item, XF_MEMBER))) return io_expr(item);
    std::string text = io_expr(item);
    if (text.size() > 1 && text[0] == '*') return text.substr(1);
    return "&" + text;
}
