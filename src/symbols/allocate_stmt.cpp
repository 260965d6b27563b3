// src/symbols/allocate_stmt.cpp - Fortran 90 ALLOCATE, DEALLOCATE and NULLIFY: descriptor
// bounds, calloc and free of the data, and the allocation status.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/temps.h"
#include "symbols/type_parse.h"

// The C lines of one statement in Hold. The last line is ended by end_statement, so that the
// statement's trailing comment stands on it; the body of an unbraced logical IF is braced.
struct stmt_lines {
    bool open = false;
    // Whether the statement is the body of an unbraced logical IF is fixed when the object is
    // made, so the opening brace and the closing one in finish agree.
    bool braces = logif_body();
    stmt_lines()
    {
        if (braces) line("{");
    }
    void begin()
    {
        // Each new line ends the one before. The last line stays open for end_statement.
        if (open) ob_putc('\n', Hold);
        newline_indent(0, Hold);
        open = true;
    }
    void line(const std::string &text)
    {
        begin();
        ob_puts(text.c_str(), Hold);
    }
    void finish()
    {
        if (braces) line("}");
        end_statement();
    }
};

// The statement's items: '(' item { ',' item } ')'.
static void open_list()
{
    if (!accept_token('(')) error("missing '('");
}
// ')' ends the list and ',' continues it; any other token is an error.
static bool next_item()
{
    char tok[TOKEN_BUF_SIZE];
    int t = next_token(tok);
    if (t == ')') return false;
    if (t != ',') error("unexpected character(s)");
    return true;
}

static bool is_pointer(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // A symbol with no data object is not a pointer.
    return d && (d->aflags & AF_POINTER);
}

// An allocatable or POINTER array, or a POINTER scalar.
static symbol *allocatable_object(const char *tok)
{
    symbol *s = lookup(tok);
    // A scalar qualifies only as a variable or data object with the POINTER attribute; arrays
    // qualify through their descriptor.
    bool scalar_pointer = s && (s->cls == CL_VAR || s->cls == CL_DATA) && is_pointer(s);
    if (!s || !(descriptor_array(s) || scalar_pointer))
        errorf("expecting allocatable array or pointer array/variable - not %s", tok);
    // The first use settles a data object as a variable.
    if (s->cls == CL_DATA) s->cls = CL_VAR;
    s->flags |= SF_USED;
    return s;
}

// STAT = name (the keyword and '=' are read).
static symbol *stat_variable(symbol *previous)
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting STAT variable in (DE)ALLOCATE");
    // A second STAT is refused once its name has been read.
    if (previous) error("STAT specifier previously used in (DE)ALLOCATE");
    symbol *s = lookup(tok);
    if (!s) s = enter_data(tok);
    if (s->cls == CL_NONE || s->cls == CL_DATA) {
        if (!s->obj) s->obj = new_dataobj();
        s->cls = CL_VAR;
    }
    // An untyped name is typed implicitly before the integer check.
    if (!s->type) implicit_type(s);
    if (s->cls != CL_VAR || !typ_is_int(s->type)) error("expecting integer STAT variable in (DE)ALLOCATE");
    s->flags |= SF_USED | SF_SET;
    return s;
}

static std::string data_ref(const symbol *s) { return cref(s, 0); }

static std::string element_type_name(const symbol *s)
{
    // Record elements take the struct's C name, and other elements the C name of their type.
    return s->type == F_RECORD ? struct_cname(s) : typ_cname(s->type);
}

// a.u0 = n;  a.l0 = 1; for each dimension (and the CHARACTER length); the count as C text.
static std::string allocate_bounds(symbol *s, stmt_lines &out)
{
    bounds_list b;
    read_alloc_dims(s, b);
    std::string desc = cref(s, -1);
    // For CHARACTER the loop runs once more, writing the length as dimension b.n. Allocating
    // A(5,3) with length 8 writes u0=5 l0=1, u1=3 l1=1 and u2=8 l2=1, where a missing lower bound
    // gives 1.
    for (int k = 0; k <= b.n; k++) {
        if (k == b.n && s->type != F_CHAR) break;
        out.begin();
        ob_puts(strf("%s.u%d = ", desc.c_str(), k).c_str(), Hold);
        if (k < b.n) genexpr(b.upper[k], 1, Hold);
        else write_element_length(s, Hold);
        ob_puts(strf(";  %s.l%d = ", desc.c_str(), k).c_str(), Hold);
        if (k < b.n && b.lower[k]) genexpr(b.lower[k], 1, Hold);
        else ob_putc('1', Hold);
        ob_putc(';', Hold);
    }
    // The count names the NELEM_ macro, which multiplies the descriptor extents just set. For
    // CHARACTER the element length is multiplied on.
    std::string count = "NELEM_" + std::string(cref(s, 1));
    if (s->type != F_CHAR) return count;
    ob_reset(Temp);
    write_element_length(s, Temp);
    return count + "*" + ob_text(Temp);
}

static void allocate_object(symbol *s, bool first, const symbol *aerr, stmt_lines &out)
{
    sym_data(s)->oflags |= OF_ALLOCATED;
    // A scalar takes one element, and a CHARACTER scalar takes its length in elements.
    std::string count = "1";
    if (s->cls == CL_ARRAY) {
        count = allocate_bounds(s, out);
    } else if (s->type == F_CHAR) {
        ob_reset(Temp);
        write_element_length(s, Temp);
        count = ob_text(Temp);
    }
    std::string ref = data_ref(s);
    out.line(strf("%s = calloc(%s,sizeof(%s));", ref.c_str(), count.c_str(), element_type_name(s).c_str()));
    // The first object sets the flag to 0 or 1. Later objects keep an earlier 1, so any failed
    // calloc in the statement stays recorded.
    out.line(strf(" %s = (%s==NULL) ? 1 : %s;", cref(aerr, 1), ref.c_str(), first ? "0" : cref(aerr, 1)));
}

static void deallocate_object(symbol *s, stmt_lines &out)
{
    sym_data(s)->oflags |= OF_DEALLOCATED;
    std::string ref = data_ref(s);
    // The pointer is set to NULL after free.
    out.line(strf("free((void*)%s);  %s=NULL;", ref.c_str(), ref.c_str()));
}

// ALLOCATE ( item { , item } ), item = object [dims] | STAT = name; DEALLOCATE likewise.
void stmt_allocate(bool deallocate)
{
    char tok[TOKEN_BUF_SIZE];
    open_list();
    // All (DE)ALLOCATE statements of the routine share the one _aerr temporary.
    symbol *aerr = getknown_tmp("_aerr", typ_default_int());
    aerr->flags |= SF_USED;
    stmt_lines out;
    symbol *stat = nullptr;
    int objects = 0;
    do {
        int t = next_token(tok);
        // stat counts as the STAT specifier only when '=' follows it; otherwise it is read as an
        // object name.
        if (t == TK_NAME && strcmp(tok, "stat") == 0 && accept_token('=')) {
            stat = stat_variable(stat);
            continue;
        }
        if (t != TK_NAME) errorf("expecting allocatable array or pointer array/variable - not %s", tok);
        symbol *s = allocatable_object(tok);
        if (deallocate) deallocate_object(s, out);
        else allocate_object(s, objects == 0, aerr, out);
        objects++;
    } while (next_item());
    // With STAT the flag is copied into the variable; without it, a failed allocation ends the
    // program with status 1. DEALLOCATE writes neither, even when STAT is given.
    if (!deallocate && stat) {
        out.begin();
        genexpr(vnode(stat), 1, Hold);
        ob_puts(strf(" = %s;", cref(aerr, 1)).c_str(), Hold);
    } else if (!deallocate) {
        out.line(strf("if( %s ) exit(1); /*alloc error*/", cref(aerr, 1)));
    }
    out.finish();
}

// NULLIFY ( name { , name } )
void stmt_nullify()
{
    char tok[TOKEN_BUF_SIZE];
    open_list();
    stmt_lines out;
    do {
        int t = next_token(tok);
        symbol *s = t == TK_NAME ? lookup(tok) : nullptr;
        bool data = s && (s->cls == CL_VAR || s->cls == CL_ARRAY || s->cls == CL_DATA);
        if (!data) error("expecting Variable or Array in NULLIFY stmt");
        if (!is_pointer(s)) errorf("expecting pointer to NULLIFY - not %s", tok);
        if (s->cls == CL_DATA) s->cls = CL_VAR;
        s->flags |= SF_USED;
        // Each pointer gets its own line setting it to NULL.
        out.line(data_ref(s) + " = NULL;");
    } while (next_item());
    out.finish();
}
