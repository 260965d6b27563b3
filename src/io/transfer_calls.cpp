// src/io/transfer_calls.cpp - the calls of formatted and unformatted transfers: writef and
// wrtfmt, readf and readfmt with their direct-access and keyed forms, fprtunf, sprtunf,
// fscanunf and sscanunf, and the arguments each passes for its items.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "io/transfer_internal.h"
#include "options/settings.h"

using args_t = std::vector<std::string>;

// Serves as the element_loop test of both formatted flavors: a whole CHARACTER, complex or record
// array goes through the for loop of element_loop one element per call, while any other whole
// array is passed in a single argument by counted_array.
static bool char_or_complex_array(const xnode *t)
{
    return whole_array(t) && (t->type == F_CHAR || typ_is_cplx(t->type) || t->type == F_RECORD);
}

// Unformatted transfers never loop over elements: sized_array passes any whole array as one run of
// bytes.
static bool never(const xnode *) { return false; }

// A whole array of a formatted transfer: its element count and its address.
static std::string counted_array(const xnode *t)
{
    std::string base = array_base(t);
    // A pointer-accessed array has no C array to apply sizeof to, so its count comes from
    // array_count_of instead.
    if (array_by_count(t)) return "(size_t)" + array_count_of(t) + "," + base;
    std::string ref = array_ref(t);
    // Otherwise the count is the C array's size divided by its element size: ten 4-byte elements
    // give 40/4 = 10.
    return strf("sizeof(%s)/sizeof(%s),", ref.c_str(), typ_cname(t->type)) + base;
}

// A whole array of an unformatted transfer: its size in bytes and its address.
static std::string sized_array(const xnode *t)
{
    std::string ref = array_ref(t), base = array_base(t);
    // A CHARACTER array's bytes are its element count times the element length.
    if (t->type == F_CHAR) return "(size_t)" + array_count_of(t) + "*" + io_chrlen(t) + "," + base;
    if (array_by_count(t))
        return "(size_t)" + array_count_of(t) + strf("*sizeof(%s),", typ_cname(t->type)) + base;
    return strf("sizeof(%s),", ref.c_str()) + base;
}

static void add_items(args_t &args, const item_list &items, std::string (*arg)(const xnode *))
{
    // One argument per item, in list order; an array or a CHARACTER item puts two comma-joined
    // texts in that one argument.
    for (const xnode *t : items) args.push_back(arg(t));
}

static std::string formatted_value(const xnode *t) { return whole_array(t) ? counted_array(t) : io_value(t); }

static std::string formatted_address(const xnode *t)
{
    if (whole_array(t)) return counted_array(t);
    // Input passes addresses, and a CHARACTER item also passes its length after the address.
    if (t->type == F_CHAR) return io_address(t) + "," + io_chrlen(t);
    return io_address(t);
}

// A record (or a record member of a record) moves as its bytes: its size and its address.
static std::string sized_record(const xnode *t) { return "sizeof(" + io_expr(t) + ")," + io_address(t); }

static std::string unformatted_value(const xnode *t)
{
    if (whole_array(t)) return sized_array(t);
    if (t->type == F_RECORD) return sized_record(t);
    // Unformatted transfers put the CHARACTER length before the address, the reverse of
    // formatted_address.
    if (t->type == F_CHAR) return io_chrlen(t) + "," + io_address(t);
    return io_expr(t);
}

static std::string unformatted_address(const xnode *t)
{
    if (whole_array(t)) return sized_array(t);
    if (t->type == F_RECORD) return sized_record(t);
    if (t->type == F_CHAR) return io_chrlen(t) + "," + io_address(t);
    return io_address(t);
}

static std::string record_arg() { return io_record(xf.rec); }

// ---- Formatted output ----------------------------------------------------------------------

static void formatted_out_call(const item_list &items, unsigned where)
{
    // Only the call flagged CALL_ENDS gets TSF_ENDS, whose "\n" ends the record.
    std::string types = ts_string(TS_FMT_OUT, items, (where & CALL_ENDS) ? TSF_ENDS : 0);
    args_t args{xf.unit_text};
    std::string opening = "wrtfmt(";
    // Only the first call to an external file opens with writef, dwritef or rewritef and carries
    // the record and the format. Later calls, once call_written has set ios.begun, use wrtfmt. An
    // internal file always uses wrtfmt, since internal_begin already passed its format.
    if (!ios.begun && !xf.internal) {
        opening = xf.rewrite ? "rewritef(" : xf.rec ? "dwritef(" : "writef(";
        if (xf.rec) args.push_back(record_arg());
        args.push_back(xf.fmt_text);
    }
    args.push_back(types);
    add_items(args, items, formatted_value);
    io_catch();
    io_call(opening, args);
    call_written();
}

// Ends, with a newline, a record whose list ended inside a loop.
static void formatted_out_end() { io_call("wrtfmt(", {xf.unit_text, "\"\\n\""}); }

const xfer_flavor &formatted_out_flavor()
{
    // first_before_loop is true, so the opening call with its format is written even when a loop
    // comes before any plain item.
    static const xfer_flavor f{char_or_complex_array, formatted_out_call, formatted_out_end, true};
    return f;
}

// ---- Formatted input -----------------------------------------------------------------------

static std::string keyed_prefix() { return xf.key && xf.key->type != F_CHAR ? "indx" : "ndx"; }

static const char *key_operator_name()
{
    return xf.keyop == IOS_KEYGE ? "KEYGE" : xf.keyop == IOS_KEYGT ? "KEYGT" : "KEYEQ";
}

static void formatted_in_call(const item_list &items, unsigned)
{
    std::string types = ts_string(TS_IN, items, input_flags());
    args_t args{xf.unit_text};
    std::string opening = "readfmt(";
    if (!ios.begun && !xf.internal) {
        opening = "readf(";
        // A record number takes precedence over a key.
        if (xf.rec) {
            opening = "dreadf(";
            args.push_back(record_arg());
        } else if (xf.key) {
            // A non-CHARACTER key gives indxreadf, and a CHARACTER key gives ndxreadf.
            opening = keyed_prefix() + "readf(";
            args.push_back(key_operator_name());
            args.push_back(io_value(xf.key));
        }
        args.push_back(xf.fmt_text);
    }
    args.push_back(types);
    add_items(args, items, formatted_address);
    io_catch();
    io_call(opening, args);
    call_written();
}

static void nothing_to_end() {}

const xfer_flavor &formatted_in_flavor()
{
    static const xfer_flavor f{char_or_complex_array, formatted_in_call, nothing_to_end, true};
    return f;
}

// ---- Unformatted output ----------------------------------------------------------------------

static void unformatted_out_call(const item_list &items, unsigned where)
{
    io_catch();
    // For direct access the items are packed into the unit buffer, and io_transfer writes the
    // record only after all calls. When several calls fill it, the first stores the offset in _o
    // with "_o = ". Later calls start at UBUF+_o and add to it, because ios.offset is now set.
    if (xf.rec) {
        std::string types = ts_string(TS_UNF_OUT, items, 0);
        args_t args{"UBUF(" + xf.unit_text + ")" + offset_suffix(), types};
        add_items(args, items, unformatted_value);
        std::string prefix = xf.several_calls ? offset_prefix() : "";
        io_call(prefix + "sprtunf(", args);
        ios.offset = true;
    } else {
        // Every sequential call but the last carries a trailing "%+", which keeps the record open
        // for the next call.
        unsigned flags = (where & CALL_ENDS) ? 0 : TSF_CONTINUES_OUT;
        args_t args{io_fp(xf.unit, 'w'), ts_string(TS_UNF_OUT, items, flags)};
        add_items(args, items, unformatted_value);
        io_call(xf.rewrite ? "reprtunf(" : "fprtunf(", args);
    }
    call_written();
}

// The record left open by the calls in a loop ends with an empty call.
static void unformatted_out_end()
{
    // A direct-access record needs no ending call, because direct_record writes the buffer after
    // the calls.
    if (!xf.rec) io_call(xf.rewrite ? "reprtunf(" : "fprtunf(", {io_fp(xf.unit, 'w'), "\"\""});
}

const xfer_flavor &unformatted_out_flavor()
{
    static const xfer_flavor f{never, unformatted_out_call, unformatted_out_end, true};
    return f;
}

// ---- Unformatted input -----------------------------------------------------------------------

static void unformatted_in_call(const item_list &items, unsigned)
{
    std::string types = ts_string(TS_UNF_IN, items, input_flags());
    args_t args;
    std::string opening = "fscanunf(";
    if (xf.rec) {
        // The unit buffer was already filled from the record by direct_record("rd") before the
        // calls.
        opening = "sscanunf(";
        args.push_back("UBUF(" + xf.unit_text + ")");
    } else {
        args.push_back(io_fp(xf.unit, 'r'));
        if (xf.key) {
            opening = std::string(xf.key->type != F_CHAR ? "i" : "") + "ndxfscanunf(";
            args.push_back(key_operator_name());
            args.push_back(io_value(xf.key));
        }
    }
    args.push_back(types);
    add_items(args, items, unformatted_address);
    io_catch();
    io_call(opening, args);
    call_written();
}

const xfer_flavor &unformatted_in_flavor()
{
    static const xfer_flavor f{never, unformatted_in_call, nothing_to_end, true};
    return f;
}
