// src/stmt/unit_headers.cpp - the statements that begin a program unit (PROGRAM, SUBROUTINE,
// FUNCTION, BLOCK DATA), ENTRY, the function-value variables and the DG names of -FOR=dg5.
#include <cstdio>
#include <cstdlib>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

// A name must follow the keyword.
static void read_name(char *text)
{
    if (next_token(text) != TK_NAME) error("expecting name");
}

// A header is complete here; its trailing comment stays for the comments after the header.
static void header_end()
{
    int c = peek_char();
    if (c != '\n' && c != ';' && c != TK_EOF) errorf("unexpected char(s) following statement: %c", c);
}

static void verbose(const char *fmt, const char *name)
{
    if (opt_given(OPT_V)) printf(fmt, name);
}

// The name becomes a procedure that needs no declaration of its own.
static symbol *make_proc(symbol *s)
{
    drop_dataobj(s);
    s->obj = nullptr;
    s->cls = CL_PROC;
    s->flags &= ~SF_DECL;
    return s;
}

static symbol *find_or_enter(const char *name)
{
    symbol *s = lookup(name);
    return s ? s : enter(name);
}

// DG: procedures of the run-time library that every unit knows.
static void predeclare(const char *name, const char *cname, int type, unsigned flags)
{
    symbol *s = make_proc(find_or_enter(name));
    s->type = (uint8_t)type;
    s->flags |= flags;
    if (cname) set_cname(s, cname);
}

static void dialect_names()
{
    if (opts.vendor != VND_DG5) return;
    predeclare("byte_av", "bytval", F_INT2, SF_MACRO);
    predeclare("fld_avv", "fldval", F_INT2, 0);
    predeclare("fldset", nullptr, F_SUBR, 0);
}

static entry_point *begin_unit(int kind, symbol *proc)
{
    rt.unit_kind = kind;
    rt.unit = proc;
    return new_entry(proc);
}

symbol *unit_symbol(const char *name)
{
    symbol *s = make_proc(find_or_enter(name));
    s->type = F_SUBR;
    rt.unit = s;
    if (ue.count == 0) new_entry(s);
    else ue.ep[0]->proc = s;
    return s;
}

// The function-value variable of a FUNCTION entry point: the name and "_v", with the entry
// point's type and length. It is declared by the routine's header writers, not by the pass over
// the local names.
static void make_value(entry_point *ep)
{
    symbol *p = ep->proc;
    std::string name = strf("%s_v", p->name);
    symbol *v = lookup(name.c_str());
    if (!v) v = enter_data(name.c_str());
    if (!v->obj) v->obj = new_dataobj();
    v->cls = CL_VAR;
    v->type = p->type;
    v->chrlen = p->chrlen;
    v->lenexpr = p->lenexpr;
    v->flags &= ~SF_DECL;
    if (v->type == F_CHAR) {
        char_storage(v);
        sym_data(v)->oflags |= OF_STATIC;
    }
    if (opt_on(OPT_S, 'y')) shroud_name(v);
    ep->value = v;
}

// What SUBROUTINE, FUNCTION and ENTRY read after the name.
static void name_tail(entry_point *ep, int unit_type)
{
    proc_suffix(ep->proc);
    if (opts.vendor == VND_MS) ms_attributes(ep->proc);
    parse_arglist(ep, unit_type);
}

void hdr_program()
{
    char text[TOKEN_BUF_SIZE];
    read_name(text);
    unit_symbol("main__");
    rt.unit_kind = SC_PROGRAM;
    verbose("PROGRAM: %s\n", text);
    header_end();
    dialect_names();
}

void hdr_subroutine()
{
    char text[TOKEN_BUF_SIZE];
    read_name(text);
    symbol *s = make_proc(find_or_enter(text));
    s->type = F_SUBR;
    entry_point *ep = begin_unit(SC_SUBROUTINE, s);
    verbose("SUBROUTINE: %s\n", text);
    name_tail(ep, F_SUBR);
    attach_decl_comment(s);
    header_end();
    dialect_names();
}

// A length after the function's name, where the type keyword gave none (CHARACTER: gave 1).
static int name_length(int keyword, int length)
{
    if (keyword == KW_CHARACTER && length <= 1) {
        xnode *kept = last_lenexpr;
        int own = char_length();
        if (own) return own;
        last_lenexpr = kept;
        return length;
    }
    if (keyword && length == 0) return length_spec(keyword);
    return length;
}

int function_name_length(int type_keyword, int length) { return name_length(type_keyword, length); }

void hdr_function(int type_keyword, int length)
{
    char text[TOKEN_BUF_SIZE];
    read_name(text);
    symbol *s = make_proc(find_or_enter(text));
    length = name_length(type_keyword, length);
    if (type_keyword) s->type = (uint8_t)type_map(type_keyword, length);
    if (s->type == F_CHAR) {
        s->chrlen = (uint16_t)(length ? length : 1);
        s->lenexpr = last_lenexpr;
    }
    entry_point *ep = begin_unit(SC_FUNCTION, s);
    make_value(ep);
    verbose("FUNCTION: %s\n", text);
    name_tail(ep, s->type);
    attach_decl_comment(s);
    header_end();
    dialect_names();
}

void hdr_blockdata()
{
    char text[TOKEN_BUF_SIZE];
    std::string name = "blk_data";
    if (peek_token() == TK_NAME) {
        next_token(text);
        verbose("BLOCK DATA: %s\n", text);
        if (runu.named_blockdata < NAMED_BLOCKDATA_NAMES) {
            name = strf("blkdata%d", runu.named_blockdata);
            runu.named_blockdata_in_file = true;
        } else {
            warn1("named block data call must be MANUALLY ADDED to C's main()");
            name = text;
        }
        runu.named_blockdata++;
    } else {
        if (opt_given(OPT_V)) printf("BLOCK DATA:\n");
        if (runu.unnamed_blockdata) error_continue("only 1 UNnamed block data routine is allowed");
        runu.unnamed_blockdata = true;
    }
    symbol *s = make_proc(find_or_enter(name.c_str()));
    s->type = F_SUBR;
    begin_unit(SC_BLOCKDATA, s);
    header_end();
    dialect_names();
}

// The entry name's type: SUBROUTINE entries are untyped, FUNCTION entries get their implicit type.
static void entry_type(symbol *s)
{
    if (rt.unit_kind != SC_FUNCTION) {
        if (s->type != F_NONE && s->type != F_SUBR) error("ENTRY within SUBROUTINE can't be typed");
        s->type = F_SUBR;
    } else if (s->type == F_NONE) {
        implicit_type(s);
    }
}

void stmt_entry()
{
    char text[TOKEN_BUF_SIZE];
    read_name(text);
    symbol *s = lookup(text);
    if (s && s->cls != CL_NONE && s->cls != CL_PROC) error("name used in conflicting classification");
    if (!s) s = enter(text);
    entry_type(s);
    entry_point *ep = new_entry(make_proc(s));
    if (rt.unit_kind == SC_FUNCTION) make_value(ep);
    verbose("ENTRY: %s\n", text);
    name_tail(ep, s->type);
    ob_puts(strf("_%s_:", s->name).c_str(), Hold);
    if (opt_on(OPT_S, 'v')) ob_puts("\t/*ENTRY Point*/", Hold);
    end_statement();
}
