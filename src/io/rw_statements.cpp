// src/io/rw_statements.cpp - READ, WRITE, REWRITE and PRINT (and the VAX ACCEPT and TYPE, which
// the classifier hands over as READ and PRINT): their forms, their checks, and the order of
// what they write.
#include <string>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "input/reader.h"
#include "input/token.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"

// For the statement's duration implied-DO index reduction follows -DO=i, also where -DO=r
// reduces the indexes of DO statements.
struct reduce_as_implied {
    bool r = opt_on(OPT_DO, 'r');
    reduce_as_implied() { opts.letters[OPT_DO]['r'] = opt_on(OPT_DO, 'i'); }
    ~reduce_as_implied() { opts.letters[OPT_DO]['r'] = r; }
};

static bool at_statement_end()
{
    int c = peek_token();
    return c == TK_EOS || c == TK_EOF || c == ';';
}

// The control list of the short forms: the unit and format given, every other row empty.
static void short_ctl(io_ctl &ctl, io_kind kind, xnode *unit, xnode *fmt)
{
    ctl.kind = kind;
    ctl.rows = ini_iolist(kind);
    ctl.values.assign(ctl.rows.size(), nullptr);
    for (size_t i = 0; i < ctl.rows.size(); i++) {
        if (ctl.rows[i]->id == IOS_UNIT && !ctl.values[i]) ctl.values[i] = unit;
        if (ctl.rows[i]->id == (fmt->code == XN_NMLGRP ? IOS_NML : IOS_FMT) && !ctl.values[i])
            ctl.values[i] = fmt;
    }
    ctl.unit = unit;
}

static xnode *group_of(const io_ctl &ctl)
{
    if (xnode *g = ctl.value(IOS_NML)) return g;
    xnode *fmt = ctl.value(IOS_FMT);
    return fmt && fmt->code == XN_NMLGRP ? fmt : nullptr;
}

// DG: RETURNRECL= receives the length of the record just moved.
static void returned_length(const io_ctl &ctl, bool input)
{
    const xnode *v = ctl.value(IOS_RETURNRECL);
    if (!v || (opts.vendor != VND_DG && opts.vendor != VND_DG5)) return;
    bool direct = ctl.has(IOS_REC);
    std::string value = ctl.has(IOS_FMT)  ? "UCHARS_RW(" + io_unit(ctl.unit) + ")"
                        : input           ? (direct ? "len_unfdscan()" : "len_unfscan()")
                                          : (direct ? "len_unfdprt()" : "len_unfprt()");
    io_line(0);
    io_puts(io_expr(v) + " = " + value + ";");
}

// Everything a transfer statement writes, in order.
static void generate(const io_ctl &ctl, xnode *list, bool input, bool rewrite, outbuf *ob)
{
    ios = io_state{};
    io_begin_lines(ob);
    ios.catches = io_catch_call(ctl, true);
    io_open_braces();
    if (xnode *group = group_of(ctl)) {
        io_close_line();
        io_nl_readwrt(ctl, group, !input, ob);
    } else {
        xnode *fmt = ctl.value(IOS_FMT);
        io_transfer({&ctl, fmt, list, input, rewrite});
        bool list_read = input && fmt && fmt->code == XN_LISTFMT;
        if (ios.cformat && is_internal_unit(ctl.unit) && io_catches(ctl)) {
            const char *note = " NO status ck generated for internal I/O w/IO option on";
            warn1(note);
            io_line(0);
            io_puts(std::string("/*") + note + "*/");
        } else {
            io_status(ctl, ctl.unit, true, list_read);
        }
        returned_length(ctl, input);
    }
    io_close_braces();
    io_end_lines();
}

static xnode *list_after_comma(bool input, const char *missing)
{
    if (!io_accept(',')) return nullptr;
    if (at_statement_end()) error(missing);
    return io_list(input, true);
}

void read_stmt()
{
    reduce_as_implied scope;
    io_ctl ctl;
    xnode *list = nullptr;
    if (io_accept('(')) {
        io_ctlist(ctl, IOK_READ);
        if (ctl.has(IOS_REC) && (ctl.has(IOS_KEYEQ) || ctl.has(IOS_KEYGE) || ctl.has(IOS_KEYGT)))
            error("can't use both REC and KEYxx in READ");
        if (!group_of(ctl) && !at_statement_end()) list = io_list(true, ctl.has(IOS_FMT));
    } else {
        xnode *fmt = io_short_format();
        short_ctl(ctl, IOK_READ, lnode(XN_STDIN, 0, nullptr), fmt);
        list = list_after_comma(true, "missing implied input list");
    }
    generate(ctl, list, true, false, Hold);
}

// WRITE and REWRITE after the keyword, into `ob`.
static void write_into(bool rewrite, outbuf *ob)
{
    const char *re = rewrite ? "RE" : "";
    if (!io_accept('(')) errorf("missing '(' in %sWRITE stmt", re);
    io_ctl ctl;
    io_ctlist(ctl, IOK_WRITE);
    xnode *fmt = ctl.value(IOS_FMT);
    bool list_directed = fmt && fmt->code == XN_LISTFMT;
    // With -IO=l the library reports an internal record too short for the list.
    bool reported = opt_on(OPT_IO, 'l');
    if (list_directed && !reported && is_internal_unit(ctl.unit) && (ctl.has(IOS_ERR) || ctl.has(IOS_IOSTAT))) {
        warn2f("ignoring ERR & IOSTAT on internal list directed %sWRITE", re);
        for (size_t i = 0; i < ctl.rows.size(); i++)
            if (ctl.rows[i]->id == IOS_ERR || ctl.rows[i]->id == IOS_IOSTAT) ctl.values[i] = nullptr;
    }
    if (rewrite && ctl.has(IOS_REC)) error("REWRITE with Rec=n - must appear as sequential I/O");
    if (rewrite && list_directed) error("REWRITE with list directed format");
    xnode *list = nullptr;
    if (!group_of(ctl) && !at_statement_end()) list = io_list(false, fmt != nullptr);
    generate(ctl, list, false, rewrite, ob);
}

void write_stmt(bool rewrite)
{
    reduce_as_implied scope;
    write_into(rewrite, Hold);
}

void print_stmt()
{
    reduce_as_implied scope;
    xnode *fmt = io_short_format();
    io_ctl ctl;
    short_ctl(ctl, IOK_WRITE, lnode(XN_STDOUT, 0, nullptr), fmt);
    xnode *list = list_after_comma(false, "missing implied PRINT output list");
    generate(ctl, list, false, false, Hold);
}

// Reads what is left of a statement given as text, up to its newline.
static void drain_text()
{
    char rest[TOKEN_BUF_SIZE];
    int c;
    while ((c = next_token(rest)) != TK_EOS && c != TK_EOF) {}
}

// The WRITE statements of the -CD argument dumps come as text, ended by a newline or ';'; the
// text is read to its end also when the statement is abandoned.
void write_stmt_text(const char *text, outbuf *ob)
{
    reduce_as_implied scope;
    io_mark_used();
    push_text((std::string(text) + "\n").c_str());
    try {
        write_into(false, ob);
    } catch (const stmt_abort &) {
        drain_text();
        throw;
    }
    drain_text();
}
