// src/io/file_statements.cpp - what the file statements share: their dispatch by statement code,
// the frame of their C text (logical-IF braces, the status checks, the statement end), the
// values of their specifiers as call arguments, and the unit-setting calls.
#include <string>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "io/file_statements.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"

void file_stmt(int code)
{
    // Each statement code maps to one routine, the four positioning codes sharing posn_stmt with
    // their io_kind; any other code is an internal error.
    switch (code) {
    case 850: return open_stmt();
    case 860: return close_stmt();
    case 870: return inqucod();
    case 875: return posn_stmt(IOK_BACKSPACE);
    case 880: return posn_stmt(IOK_ENDFILE);
    case 885: return posn_stmt(IOK_REWIND);
    case 891: return delete_stmt();
    case 892: return find_stmt();
    case 894: return posn_stmt(IOK_UNLOCK);
    }
    internal_error(strf("file_stmt: code %d", code));
}

void file_begin(const io_ctl &ctl)
{
    // The shared io state is reset first, and the catch call is computed before the logical-IF
    // braces open; file_end closes them afterwards.
    ios = io_state{};
    io_begin_lines(Hold);
    ios.catches = io_catch_call(ctl, false);
    io_open_braces();
}

void file_end(const io_ctl &ctl, bool stream)
{
    io_status(ctl, ctl.unit, stream, false);
    io_close_braces();
    io_end_lines();
}

void paren_ctlist(io_ctl &ctl, io_kind kind, const char *missing)
{
    // Without '(' the caller's message is the error; io_ctlist's return is dropped since ctl keeps
    // the values.
    if (!io_accept('(')) error(missing);
    io_ctlist(ctl, kind);
}

std::string spec_text(const io_ctl &ctl, int id, const char *absent)
{
    const xnode *v = ctl.value(id);
    if (!v) return absent;
    return v->type == F_CHAR ? io_value(v) : io_int_arg(v);
}

std::string io_int_arg(const xnode *v)
{
    // A constant loses a trailing 'L' and then gets no cast: "5L" gives "5", while "7" gives
    // "(int)7" unless C ints are 32 bits or the value is INTEGER*2.
    if (v->code == XN_NUM || (v->code >= XN_DIGIT0 && v->code <= XN_DIGIT9)) {
        std::string text = io_expr(v);
        bool had_l = !text.empty() && text.back() == 'L';
        if (had_l) text.pop_back();
        return !opts.c_int32 && !had_l && v->type != F_INT2 ? "(int)" + text : text;
    }
    std::string text = io_expr(v);
    return !opts.c_int32 && v->type != F_INT2 ? "(int)" + text : text;
}

void setu_call(const std::string &unit, const char *name, const std::string &value)
{
    io_call(std::string("setu_") + name + "(", {unit, value});
}
