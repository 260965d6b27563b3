// src/io/list_directed.cpp - list-directed transfers: output through the C library's fprintf
// with a format built from the items (and the bounded lsprintf for internal files and record
// buffers), or with -IO=l through the library's calls that write gfortran's layout; input
// through fscanld and sscanld, and the fscanf input of -IO=c.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "io/transfer_internal.h"
#include "options/settings.h"

using args_t = std::vector<std::string>;

static bool is_char_constant(const xnode *item) { return item->code == XN_STR; }

static bool any_whole_array(const xnode *t) { return whole_array(t); }

// A CHARACTER constant of the list, copied into the printf format.
static std::string format_chars(const xnode *item)
{
    bool dg = opts.vendor == VND_DG || opts.vendor == VND_DG5;
    std::string out;
    for (const char *p = item->text; *p; p++) {
        switch (*p) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\a': out += "\\a"; break;
        case '\f': out += "\\f"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '%': out += "%%"; break;
        case 2:
            if (dg) {
                out += "\\0";
                break;
            }
            [[fallthrough]];
        default: out += *p;
        }
    }
    return out + " ";
}

// The printf format of one call: the items' conversions, the list's CHARACTER constants as
// text, and the record's newline when the list ends in the call (not in a buffer).
static std::string ld_format(const std::vector<const xnode *> &items, bool ends)
{
    std::string f;
    for (const xnode *t : items) f += is_char_constant(t) ? format_chars(t) : ts_item(TS_LD_OUT, t);
    if (ends && !xf.internal && !xf.rec) f += "\\n";
    if ((int)f.size() > MAX_TYPESTR) fatal("format control string generated is too big");
    return "\"" + f + "\"";
}

static std::string list_value(const xnode *t)
{
    std::string v = io_value(t);
    if (typ_is_log(t->type)) return "TorF(" + v + ")";
    return v;
}

// ---- Output ------------------------------------------------------------------------------

// An internal file or a record buffer is written by lsprintf, which fills exactly the length
// it is given; later calls of one record continue at the running offset `_o`.
static args_t bounded_target()
{
    std::string buffer, length;
    if (xf.rec) {
        io_catch();
        buffer = "UBUF(" + xf.unit_text + ")";
        length = "URECL(" + xf.unit_text + ")";
    } else {
        buffer = io_address(xf.unit);
        length = io_chrlen(xf.unit);
    }
    std::string offset = offset_suffix();
    if (!offset.empty()) length += "-" + offset.substr(1);
    return {buffer + offset, length};
}

// fprintf on the unit's stream, or lsprintf into the internal file or record buffer.
static void printf_call(const std::string &format, const args_t &values)
{
    args_t args;
    std::string opening = "fprintf(";
    if (xf.internal || xf.rec) {
        args = bounded_target();
        opening = (xf.several_calls ? offset_prefix() : "") + "lsprintf(";
        ios.offset = true;
    } else {
        args.push_back(io_fp(xf.unit, 'w'));
    }
    args.push_back(format);
    args.insert(args.end(), values.begin(), values.end());
    io_call(opening, args);
    call_written();
}

static void list_out_call(const item_list &items, unsigned where)
{
    args_t values;
    for (const xnode *t : items)
        if (!is_char_constant(t)) values.push_back(list_value(t));
    printf_call(ld_format(items, where & CALL_ENDS), values);
}

static void list_out_end()
{
    if (!xf.internal && !xf.rec) io_call("fputc(", {"'\\n'", io_fp(xf.unit, 'w')});
}

const xfer_flavor &list_out_flavor()
{
    static const xfer_flavor f{any_whole_array, list_out_call, list_out_end, false};
    return f;
}

// ---- Output in gfortran's layout (-IO=l) ------------------------------------------------------
// ldwrite begins the record, each item is one call by its type, ldwend ends the record. Whole
// arrays go element by element.

static std::string bytes_of(const xnode *t) { return strf("%d", typ_size(t->type)); }

static void layout_item(const xnode *t)
{
    switch (t->type) {
    case F_CHAR: return io_call("ldwchr(", {io_address(t), io_chrlen(t)});
    case F_INT1: case F_INT2: case F_INT4: case F_INT8:
        return io_call("ldwint(", {io_expr(t), bytes_of(t)});
    case F_LOG1: case F_LOG2: case F_LOG4: case F_LOG8: return io_call("ldwlog(", {io_expr(t)});
    case F_REAL: case F_DBL: case F_QUAD: return io_call("ldwreal(", {io_expr(t), bytes_of(t)});
    case F_CPLX: return io_call("ldwc8(", {io_expr(t)});
    case F_DCPLX: return io_call("ldwc16(", {io_expr(t)});
    }
    internal_warning("bld_ldfmtstr:oftype");
}

static void layout_end()
{
    io_line(ios.depth);
    io_puts("ldwend();");
}

static void layout_call(const item_list &items, unsigned where)
{
    if (!ios.begun) {
        io_catch();
        io_call("ldwrite(", {xf.unit_text});
    }
    for (const xnode *t : items) layout_item(t);
    call_written();
    if (where & CALL_ENDS) layout_end();
}

const xfer_flavor &list_layout_flavor()
{
    static const xfer_flavor f{any_whole_array, layout_call, layout_end, true};
    return f;
}

// ---- C-format output (-IO=c, -IO=p) ------------------------------------------------------------

static void cformat_call(const item_list &items, unsigned where)
{
    args_t values;
    std::string format = cfmt_write(items, where & CALL_ENDS, values);
    if (items.empty() && (format == "\"\"" || format == "\" \"")) return;
    printf_call(format, values);
}

static void cformat_end() { cformat_call({}, CALL_ENDS); }

const xfer_flavor &cformat_out_flavor()
{
    static const xfer_flavor f{any_whole_array, cformat_call, cformat_end, false};
    return f;
}

// ---- Input -------------------------------------------------------------------------------

static bool char_or_complex_array(const xnode *t)
{
    return whole_array(t) && (t->type == F_CHAR || typ_is_cplx(t->type) || t->type == F_RECORD);
}

static std::string list_address(const xnode *t)
{
    if (whole_array(t)) {
        if (array_by_count(t)) return "(size_t)" + array_count_of(t) + "," + array_base(t);
        std::string ref = array_ref(t);
        return strf("sizeof(%s)/sizeof(%s),", ref.c_str(), typ_cname(t->type)) + array_base(t);
    }
    if (t->type == F_CHAR) return io_address(t) + "," + io_chrlen(t);
    return io_address(t);
}

static void list_in_call(const item_list &items, unsigned)
{
    args_t args{io_fp(xf.unit, 'r'), ts_string(TS_IN, items, input_flags())};
    for (const xnode *t : items) args.push_back(list_address(t));
    io_catch();
    io_call(xf.internal ? "sscanld(" : "fscanld(", args);
    call_written();
}

static void nothing_to_end() {}

const xfer_flavor &list_in_flavor()
{
    static const xfer_flavor f{char_or_complex_array, list_in_call, nothing_to_end, true};
    return f;
}

// ---- C-format input (-IO=c) -------------------------------------------------------------------

static std::string scanf_address(const xnode *t)
{
    if (typ_is_cplx(t->type)) return "ZADR(" + io_expr(t) + ")";
    if (typ_is_log(t->type)) warn2("only 0 or 1 logical input supported w/C input opt");
    return io_address(t);
}

static void scanf_call(const item_list &items, unsigned)
{
    std::string format;
    for (const xnode *t : items) format += ts_item(TS_SCANF, t);
    if ((int)format.size() > MAX_TYPESTR) fatal("C format control string generated is too big");
    args_t args{io_fp(xf.unit, 'r'), "\"" + format + "\""};
    for (const xnode *t : items) args.push_back(scanf_address(t));
    if (!items.empty()) io_call("fscanf(", args);
    call_written();
}

const xfer_flavor &scanf_in_flavor()
{
    static const xfer_flavor f{any_whole_array, scanf_call, nothing_to_end, false};
    return f;
}
