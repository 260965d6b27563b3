// src/io/control_list.cpp - the parenthesised control list shared by every I/O statement:
// positional unit and format, keyword items, the checks of each value, and the special units
// (*, ?, the STAR_UNIT and SPEC_UNIT macros).
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "pp/macro.h"

// FIND is grouped with READ, so a '*' unit or a STAR_UNIT constant becomes XN_STDIN for READ and
// FIND and XN_STDOUT for every other kind.
static bool reads_like_read(io_kind kind) { return kind == IOK_READ || kind == IOK_FIND; }
// Only these three kinds get the STAR_UNIT/SPEC_UNIT conversion, the u'r record form and a second
// positional item read as the format.
static bool transfer_kind(io_kind kind) { return reads_like_read(kind) || kind == IOK_WRITE; }

static std::string upper(const char *s)
{
    std::string u;
    for (; *s; s++) u += (char)toupper((unsigned char)*s);
    return u;
}

// ---- Special units -------------------------------------------------------------------------

// The value of a unit macro; 0 when undefined, dropped with its warning when below 1.
static long unit_macro(const char *name, const char *warning)
{
    const char *body = macro_value(name);
    if (!body) return 0;
    // Base-10 conversion of the macro body; text with no leading digits converts to 0 and so takes
    // the warning branch below.
    long v = strtol(body, nullptr, 10);
    if (v < 1) {
        warn1(warning);
        return 0;
    }
    return v;
}

// A constant unit equal to the STAR_UNIT or SPEC_UNIT macro, as its node (READ and WRITE).
static xnode *io_special_unit(xnode *unit, io_kind kind)
{
    long v;
    // Only READ, FIND and WRITE with a unit that folds to an integer constant are converted; a
    // null or non-constant unit comes back unchanged.
    if (!transfer_kind(kind) || !unit || !io_const_int(unit, &v)) return unit;
    // With STAR_UNIT defined as 6, WRITE(6,...) gets an XN_STDOUT node and READ(6,...) an XN_STDIN
    // node; STAR_UNIT is tested first, so it wins when both macros hold the same value.
    if (v == unit_macro("STAR_UNIT", "expecting constant unit for conversion to '*'"))
        return lnode(reads_like_read(kind) ? XN_STDIN : XN_STDOUT, 0, nullptr);
    if (v == unit_macro("SPEC_UNIT", "expecting constant unit for conversion to spec_fp"))
        return lnode(XN_SPECUNIT, 0, nullptr);
    return unit;
}

static xnode *star_unit(io_kind kind)
{
    return lnode(reads_like_read(kind) ? XN_STDIN : XN_STDOUT, 0, nullptr);
}

// ---- Values ------------------------------------------------------------------------------

static xnode *label_node(const char *digits) { return snode(XN_NUM, F_INT4, digits); }

static bool is_label(const xnode *t)
{
    // A label is an integer-typed number node, either XN_NUM or one of the single-digit codes
    // XN_DIGIT0 to XN_DIGIT9; a null node is none.
    return t && (t->code == XN_NUM || (t->code >= XN_DIGIT0 && t->code <= XN_DIGIT9)) &&
           typ_is_int(t->type);
}

// -FX=n: a NAMELIST group name as an XN_NMLGRP node, or null with the name left unread.
static xnode *group_name()
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    // A name that io_nl_lookup does not find is pushed back, so the caller can parse the same
    // token again as an expression.
    if (c == TK_NAME && io_nl_lookup(text) >= 0) return snode(XN_NMLGRP, 0, text);
    push_token(c, text);
    return nullptr;
}

static xnode *unit_value(io_kind kind)
{
    // '*' and '?' are taken as tokens before any expression is parsed; only an expression goes
    // through the special-unit conversion.
    if (io_accept('*')) return star_unit(kind);
    if (io_accept('?')) return lnode(XN_DEBUGUNIT, 0, nullptr);
    return io_special_unit(parse_expr(), kind);
}

static xnode *format_value()
{
    if (io_accept('*')) return lnode(XN_LISTFMT, 0, nullptr);
    return parse_expr();
}

// A value of a row that takes something other than an expression.
static xnode *row_value(const io_spec *row, io_kind kind)
{
    switch (row->id) {
    case IOS_UNIT: return unit_value(kind);
    case IOS_FMT: return format_value();
    case IOS_NML:
        // Without -FX=n the NML= value is still parsed as an expression, and check_row then
        // reports the NML use.
        if (!opt_on(OPT_FX, 'n')) return parse_expr();
        if (xnode *g = group_name()) return g;
        error("expecting namelist group name following NML=");
    case IOS_KEY:
        if (opt_on(OPT_FXV, 'n')) return key_spec();
        return parse_expr();
    case IOS_KEYEQ: case IOS_KEYGE: case IOS_KEYGT:
        // With -FXV=n the KEYxx value is checked here to be CHARACTER or integer, and check_row
        // skips its type check in that case.
        if (opt_on(OPT_FXV, 'n')) {
            xnode *v = parse_expr();
            if (!v || (v->type != F_CHAR && !typ_is_int(v->type)))
                error("expecting char or int expr for KEYxx value");
            return v;
        }
        return parse_expr();
    case IOS_USEROPEN: {
        char text[TOKEN_BUF_SIZE];
        // USEROPEN takes a bare name that must resolve to a CL_PROC symbol; the value is an
        // XN_FUNC node of the symbol's type.
        if (next_token(text) != TK_NAME) error("expecting routine name for USEROPEN");
        symbol *s = lookup(text);
        if (!s || s->cls != CL_PROC) error("expecting EXTERNAL routine for USEROPEN specification");
        return lnode(XN_FUNC, s->type, s);
    }
    default: return parse_expr();
    }
}

// ---- Rows -------------------------------------------------------------------------------

static int find_row(const io_ctl &ctl, const char *keyword)
{
    for (size_t i = 0; i < ctl.rows.size(); i++)
        if (strcmp(ctl.rows[i]->keyword, keyword) == 0) return (int)i;
    return -1;
}

// A synonym's value goes to the first row with its id.
static int value_slot(const io_ctl &ctl, int row)
{
    // Redirecting to the first row with the same id makes a keyword and its synonym share one
    // slot, so giving both is reported as a duplicate.
    if (ctl.rows[row]->mode != IOM_SYNONYM) return row;
    for (size_t i = 0; i < ctl.rows.size(); i++)
        if (ctl.rows[i]->id == ctl.rows[row]->id) return (int)i;
    return row;
}

static int slot_of_id(const io_ctl &ctl, int id)
{
    // -1 when the statement kind has no row with that id; store then drops the value without a
    // message.
    for (size_t i = 0; i < ctl.rows.size(); i++)
        if (ctl.rows[i]->id == id) return (int)i;
    return -1;
}

// INQUIRE names a unit or a file, not both: the one given first is reported.
static void inquire_exclusion(const io_ctl &ctl, int id)
{
    if (ctl.kind != IOK_INQUIRE) return;
    // Only INQUIRE checks this, and only when the second of the pair arrives, since the first was
    // stored without a conflict.
    if (id == IOS_FILE && ctl.has(IOS_UNIT)) error("UNIT previously specified for INQUIRE");
    if (id == IOS_UNIT && ctl.has(IOS_FILE)) error("FILE previously specified for INQUIRE");
}

static void store(io_ctl &ctl, int slot, xnode *value)
{
    if (slot < 0) return;
    if (ctl.values[slot]) error("I/O list item previously specified");
    inquire_exclusion(ctl, ctl.rows[slot]->id);
    ctl.values[slot] = value;
}

static void end_of_item()
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    // A comma is consumed; a ')' is pushed back so that io_ctlist's loop, which accepts the ')',
    // ends the list.
    if (c == ',') return;
    if (c == ')') {
        push_token(c, text);
        return;
    }
    error("expecting ',' or ')' in I/O list");
}

// ---- Positional items ---------------------------------------------------------------------

// READ and WRITE: the VAX form u'r (the classifier made the apostrophe '@').
static void record_after_unit(io_ctl &ctl)
{
    // The record number is read with parse_arith and stored as REC, so a later REC= keyword is
    // reported as a duplicate.
    if (!io_accept('@')) return;
    xnode *rec = parse_arith();
    if (!rec || !typ_is_int(rec->type)) error("expecting integer for record in u'r READ/WRITE");
    store(ctl, slot_of_id(ctl, IOS_REC), rec);
}

static void positional_unit(io_ctl &ctl)
{
    xnode *unit = unit_value(ctl.kind);
    if (!unit) error("missing or illegal expr/obj in I/O list");
    store(ctl, slot_of_id(ctl, IOS_UNIT), unit);
    if (transfer_kind(ctl.kind)) record_after_unit(ctl);
    end_of_item();
}

static void positional_format(io_ctl &ctl)
{
    char text[TOKEN_BUF_SIZE];
    int c = next_token(text);
    xnode *fmt = nullptr;
    // An integer token followed directly by ',' or ')' is a label kept as its digits: in (5,100)
    // the 100 is a label, while in (5,100+N) the token is pushed back and the whole expression is
    // parsed.
    if (c == TK_INT) {
        int d = peek_token();
        if (d == ',' || d == ')') fmt = label_node(text);
        else push_token(c, text);
    } else {
        push_token(c, text);
    }
    // With -FX=n a known NAMELIST group name in the format position is stored as NML instead of
    // FMT.
    if (!fmt && opt_on(OPT_FX, 'n') && (fmt = group_name())) {
        store(ctl, slot_of_id(ctl, IOS_NML), fmt);
        return end_of_item();
    }
    if (!fmt) fmt = format_value();
    if (!fmt) error("missing or illegal expr/obj in I/O list");
    store(ctl, slot_of_id(ctl, IOS_FMT), fmt);
    end_of_item();
}

// ---- Keyword items ------------------------------------------------------------------------

static void skip_value()
{
    char text[TOKEN_BUF_SIZE];
    // Tokens are dropped up to a ',' or ')' at depth 0, or the statement end, which is pushed
    // back; in FOO=A(1,2),UNIT=5 the commas inside A(1,2) do not end the value.
    io_accept('=');
    for (int depth = 0;;) {
        int c = next_token(text);
        if (c == TK_EOS || c == TK_EOF || (depth == 0 && (c == ',' || c == ')'))) {
            push_token(c, text);
            return;
        }
        if (c == '(') ++depth;
        if (c == ')') --depth;
    }
}

// READONLY and a bare SHARED stand for rows with a constant value.
static bool keyword_without_value(io_ctl &ctl, const char *word)
{
    int row = -1;
    const char *value = nullptr;
    // READONLY stores 'READ' as the ACTION value and SHARED without '=' stores '0'; when the kind
    // has no such row the word goes on as an ordinary keyword.
    if (strcmp(word, "readonly") == 0) {
        row = slot_of_id(ctl, IOS_ACTION);
        value = "READ";
    } else if (strcmp(word, "shared") == 0 && peek_token() != '=') {
        row = slot_of_id(ctl, IOS_SHARED);
        value = "0";
    }
    if (row < 0) return false;
    store(ctl, row, snode(XN_STR, F_CHAR, value));
    return true;
}

static void keyword_item(io_ctl &ctl)
{
    char word[TOKEN_BUF_SIZE];
    if (next_token(word) != TK_NAME) error("expecting an alpha I/O list specifier");
    if (keyword_without_value(ctl, word)) return end_of_item();
    int row = find_row(ctl, word);
    if (row < 0) {
        warn1f("unknown I/O list specifier %s - ignored", word);
        skip_value();
        return end_of_item();
    }
    int slot = value_slot(ctl, row);
    // The duplicate test runs before '=' is read, so a repeated keyword is reported at the
    // keyword; the value is parsed with the slot's row, which for a synonym is the shared row.
    if (ctl.values[slot]) error("I/O list item previously specified");
    if (!io_accept('=')) error("expecting '='");
    xnode *v = row_value(ctl.rows[slot], ctl.kind);
    if (!v) error("missing or illegal expr/obj in I/O list");
    store(ctl, slot, v);
    end_of_item();
}

// ---- Checks -------------------------------------------------------------------------------

static bool is_object(const xnode *t)
{
    // A whole-array reference (XF_WHOLE) is no object; an element, a variable or a substring is.
    return t && (t->code == XN_VAR || (t->code == XN_ARRAY && !xn_has(t, XF_WHOLE)) ||
                 t->code == XN_SUBSTR);
}

static symbol *object_symbol(const xnode *t)
{
    if (t->code == XN_SUBSTR) t = t->right;
    return (t && (t->code == XN_VAR || t->code == XN_ARRAY)) ? t->sym : nullptr;
}

static void check_label(xnode *v)
{
    long label;
    // END= and ERR= need an integer constant label; io_label_ref records the reference.
    if (!is_label(v) || !io_const_int(v, &label)) error("expecting stmt label for I/O list");
    io_label_ref(label);
}

static void check_type(const io_spec *row, const xnode *v)
{
    std::string name = upper(row->keyword);
    switch (row->type) {
    case IOT_INTEGER:
        if (!typ_is_int(v->type)) errorf("expecting integer in I/O list for %s", name.c_str());
        break;
    case IOT_LOGICAL:
        if (!typ_is_log(v->type)) errorf("expecting logical in I/O list for %s", name.c_str());
        break;
    case IOT_CHAR:
        if (v->type != F_CHAR) errorf("expecting character in I/O list for %s", name.c_str());
        break;
    case IOT_NONE: break;
    default:
        if (v->type != row->type) error("expecting different type in I/O list");
    }
}

static void check_store_target(xnode *v)
{
    if (!is_object(v)) error("expecting variable or name in I/O list");
    if (symbol *s = object_symbol(v)) s->flags |= SF_SET;
}

static void check_row(const io_ctl &ctl, const io_spec *row, xnode *v)
{
    switch (row->id) {
    case IOS_END: case IOS_ERR: return check_label(v);
    case IOS_FILE:
        if (v->type != F_CHAR) error("expecting a char expr for filename");
        return;
    case IOS_UNIT: return io_unitchk(v, ctl.kind);
    case IOS_FMT: return io_fmtchk(v);
    case IOS_IOSTAT:
        // IOSTAT= takes an integer variable or array element, not a whole array, and its symbol is
        // marked set.
        if ((v->code != XN_VAR && (v->code != XN_ARRAY || xn_has(v, XF_WHOLE))) || !typ_is_int(v->type))
            error("iostat expecting a scalar integer object");
        v->sym->flags |= SF_SET;
        return;
    case IOS_NML:
        if (!opt_on(OPT_FX, 'n')) error("namelist specifier, NML, used");
        return;
    case IOS_KEY:
        if (opt_on(OPT_FXV, 'n')) return;
        break;
    case IOS_KEYEQ: case IOS_KEYGE: case IOS_KEYGT:
        if (opt_on(OPT_FXV, 'n')) return;
        break;
    case IOS_USEROPEN: return;
    }
    // Remaining rows get their row's type check; IOM_STORE rows must also name an object, whose
    // symbol is marked set.
    check_type(row, v);
    if (row->mode == IOM_STORE) check_store_target(v);
}

static void check_rows(const io_ctl &ctl)
{
    // Values are checked only after the whole list is read, so keyword order does not matter for
    // them or for the missing-unit test.
    for (size_t i = 0; i < ctl.rows.size(); i++)
        if (ctl.values[i]) check_row(ctl, ctl.rows[i], ctl.values[i]);
    if (ctl.kind == IOK_INQUIRE) {
        if (!ctl.has(IOS_UNIT) && !ctl.has(IOS_FILE)) error("missing unit (OR filename) in INQUIRE list");
    } else if (!ctl.has(IOS_UNIT)) {
        error("missing unit in I/O list");
    }
}

// ---- The list -----------------------------------------------------------------------------

xnode *io_ctlist(io_ctl &ctl, io_kind kind)
{
    ctl.kind = kind;
    ctl.rows = ini_iolist(kind);
    ctl.values.assign(ctl.rows.size(), nullptr);
    ctl.unit = nullptr;
    // A first item that is neither ')' nor a keyword item is the positional unit; for transfers a
    // second is the format, so READ(5,100,END=99) gives unit 5, format label 100, then END= as a
    // keyword item.
    if (peek_token() != ')' && !keyword_item_follows()) {
        positional_unit(ctl);
        if (transfer_kind(kind) && peek_token() != ')' && !keyword_item_follows())
            positional_format(ctl);
    }
    while (!io_accept(')')) keyword_item(ctl);
    check_rows(ctl);
    ctl.unit = ctl.value(IOS_UNIT);
    // The unit node, or for an INQUIRE with FILE= but no unit, the file value.
    return kind == IOK_INQUIRE && !ctl.unit ? ctl.value(IOS_FILE) : ctl.unit;
}

// ---- Unit and format checks -------------------------------------------------------------------

bool is_internal_unit(const xnode *unit) { return unit && unit->type == F_CHAR; }

void io_unitchk(xnode *unit, io_kind kind)
{
    switch (unit->code) {
    case XN_DEBUGUNIT: case XN_STDOUT: case XN_STDIN: case XN_SPECUNIT: return;
    }
    // For transfers a CHARACTER unit is internal and must be a variable, array or substring; WRITE
    // marks its symbol set, READ and FIND only a dummy. Other kinds fall to the integer test.
    if (transfer_kind(kind) && is_internal_unit(unit)) {
        if (unit->code != XN_VAR && unit->code != XN_ARRAY && unit->code != XN_SUBSTR)
            error("expecting char object for internal unit");
        symbol *s = object_symbol(unit);
        if (s && (kind == IOK_WRITE || (s->flags & SF_DUMMY))) s->flags |= SF_SET;
        return;
    }
    if (!typ_is_int(unit->type)) error("expecting integer expr");
}

static bool char_format(const xnode *fmt)
{
    if (fmt->type != F_CHAR) return false;
    switch (fmt->code) {
    case XN_STR: case XN_PARAM: case XN_CONCAT: case XN_SUBSTR: case XN_VAR: case XN_ARRAY:
        return true;
    }
    return false;
}

void io_fmtchk(xnode *fmt)
{
    // Tests run in order: namelist group, list-directed, character format, numeric array format,
    // integer variable, constant label.
    if (fmt->code == XN_NMLGRP || fmt->code == XN_LISTFMT || char_format(fmt)) return;
    if (numeric_array_format(fmt)) return;
    if (fmt->code == XN_VAR && typ_is_int(fmt->type)) {
        // An integer variable format is accepted; when io_label_assigned is false it draws a
        // warning, not an error.
        if (!io_label_assigned(fmt->sym)) warn2("format integer variable should be ASSIGNed");
        return;
    }
    long label;
    if (is_label(fmt) && io_const_int(fmt, &label)) {
        // 100 passes and is counted by format_ref; 100000 is an error.
        if (label < 1 || label > 99999)
            error("illegal FORMAT reference, (valid range: 1<=label<=99999)");
        format_ref(label);
        return;
    }
    error("expecting '*', stmt label, assigned integer, or char object for format");
}

xnode *io_short_format()
{
    // A format standing alone: '*', a NAMELIST group under -FX=n, or an expression that must pass
    // io_fmtchk.
    if (io_accept('*')) return lnode(XN_LISTFMT, 0, nullptr);
    if (opt_on(OPT_FX, 'n'))
        if (xnode *g = group_name()) return g;
    xnode *fmt = parse_expr();
    if (!fmt) error("expecting '*', stmt label, assigned integer, or char object for format");
    io_fmtchk(fmt);
    return fmt;
}
