// src/symbols/array_decls.cpp - the C declarations of arrays: extents, declarators of locals and
// dummies, and the #define lines of index macros, descriptor macros and NELEM_ counts.
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/stmt_functions.h"

// Checked against the output column after each '+'.
constexpr int MACRO_WRAP_COLUMN = 65;   // a macro body is continued after a term past this
// Parameter k names dimension k; for a CHARACTER array the one after the last dimension is the
// character position.
static const char *const macro_params[MACRO_PARAMS] = {"I_", "J_", "K_", "L_", "M_", "N_", "O_"};

// The C name when one is set, otherwise the Fortran name.
static const char *spelling(const symbol *s) { return s->cname ? s->cname : s->name; }
static const dimrec *bounds(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d ? d->dims : nullptr;
}

// "[upper]" or "[upper-(lower)+1]".
static void write_extent(const xnode *upper, const xnode *lower, outbuf *ob)
{
    // With bounds 0:9 the text is "[9-(0)+1]"; with only an upper bound of 10 it is "[10]".
    ob_putc('[', ob);
    genexpr(upper, 1, ob);
    if (lower) {
        ob_puts("-(", ob);
        genexpr(lower, 1, ob);
        ob_puts(")+1", ob);
    }
    ob_putc(']', ob);
}

void write_extents(const symbol *s, bool skip_first, outbuf *ob)
{
    const dimrec *r = bounds(s);
    // Deferred-shape arrays get no extents. skip_first drops dimension 0, which a pointer
    // declarator leaves to the pointer.
    if (!r || r->deferred) return;
    for (int k = skip_first ? 1 : 0; k < sym_data(s)->ndims; k++) write_extent(r->upper[k], r->lower[k], ob);
}

void write_array_declarator(const symbol *s, bool const_ptr, outbuf *ob)
{
    const dataobj *d = sym_data(s);
    bool indexed = indexed_array(s);
    if (automatic_array(s) && indexed) {
        // Variable-length, reached by its index macro: every element, CHARACTER ones at their
        // length. Without the macro the C extents below are the variable lengths.
        ob_puts(spelling(s), ob);
        ob_puts("[(", ob);
        genexpr(d->dims->count, 1, ob);
        ob_putc(')', ob);
        if (s->type == F_CHAR) {
            ob_puts("*(", ob);
            write_element_length(s, ob);
            ob_putc(')', ob);
        }
        ob_putc(']', ob);
        add_routine_macro((symbol *)s);
        return;
    }
    // A local gets all its extents, as in a[10][5]. A by-address one-dimensional non-CHARACTER or
    // indexed array is a plain pointer. Any other by-address array is a pointer to the remaining
    // extents, as in (*a)[5].
    if (!(s->flags & SF_BYADDR)) {
        ob_puts(spelling(s), ob);
        write_extents(s, false, ob);
    } else if ((d->ndims == 1 && s->type != F_CHAR) || indexed) {
        ob_puts(const_ptr ? "*const " : "*", ob);
        ob_puts(spelling(s), ob);
        if (indexed) add_routine_macro((symbol *)s);
    } else {
        ob_puts(const_ptr ? "(*const " : "(*", ob);
        ob_puts(spelling(s), ob);
        ob_putc(')', ob);
        write_extents(s, true, ob);
    }
    // Indexed CHARACTER arrays get no length brackets, because their macro takes the length as its
    // last dimension.
    if (s->type == F_CHAR && !indexed) write_char_brackets(s, ob);
}

void write_pointer_cast(const symbol *s, outbuf *ob)
{
    ob_putc('(', ob);
    ob_puts(typ_cname(s->type), ob);
    const dataobj *d = sym_data(s);
    // Follows the declarator forms above, casting to "(type*)" or to "(type(*)[5])" with the same
    // trailing extents.
    bool plain_pointer = s->cls != CL_ARRAY || (d->ndims == 1 && s->type != F_CHAR) || indexed_array(s);
    if (plain_pointer) {
        ob_puts("*)", ob);
        return;
    }
    ob_puts("(*)", ob);
    write_extents(s, true, ob);
    if (s->type == F_CHAR) write_char_brackets(s, ob);
    ob_putc(')', ob);
}

void write_arg_array_declarator(const symbol *s, outbuf *ob, bool pointer, bool noalias)
{
    const dataobj *d = sym_data(s);
    // Indexed arrays and offset-vector arrays are plain pointers, reached through macros.
    if (indexed_array(s) || (d->aflags & AF_OFFSETVEC)) {
        ob_puts(noalias ? "*restrict " : "*", ob);
        ob_puts(spelling(s), ob);
        return;
    }
    if (pointer) {
        ob_puts(strf("(*%s)", spelling(s)).c_str(), ob);
    } else {
        ob_puts(spelling(s), ob);
        ob_puts(noalias ? "[restrict]" : "[]", ob);
    }
    write_extents(s, true, ob);
    if (s->type == F_CHAR) write_char_brackets(s, ob);
}

// ---- Macros -------------------------------------------------------------------------------------

// Index and descriptor macros are written in their own mode: no blanks around + and -, and a
// line break inside them continues the definition with a backslash.
struct macro_mode {
    // The state is saved on entry and restored by the destructor, so it comes back even when an
    // error throws out of a macro writer.
    genexpr_state saved = gx;
    macro_mode()
    {
        gx.index_macro = true;
        gx.macro_def = true;
    }
    ~macro_mode() { gx = saved; }
};

// The extra last "dimension" of a CHARACTER array's macro.
void write_element_length(const symbol *s, outbuf *ob)
{
    if (s->chrlen == CHRLEN_STRING)
        errorf("improper use of STRING prototype with argument %s", s->name);
    // An assumed length is read at run time from the variable named after the reference with _L
    // appended; otherwise the length expression or constant is used.
    if (s->chrlen == CHRLEN_ASSUMED) ob_puts((std::string(cref(s, 0)) + "_L").c_str(), ob);
    else if (s->lenexpr) genexpr(s->lenexpr, 1, ob);
    else ob_puts(std::to_string(s->chrlen).c_str(), ob);
}

// "#define NAME(I_,J_)  " with one parameter per dimension (and the character position).
static int macro_head(const symbol *s, outbuf *ob)
{
    int n = sym_data(s)->ndims + (s->type == F_CHAR ? 1 : 0);
    // Each dimension, plus the character position, needs one of the MACRO_PARAMS parameter names.
    if (n > MACRO_PARAMS) errorf("too many dimensions for the index macro of %s", s->name);
    ob_puts("#define ", ob);
    ob_puts(cref(s, 1), ob);
    ob_putc('(', ob);
    for (int k = 0; k < n; k++) {
        if (k) ob_putc(',', ob);
        ob_puts(macro_params[k], ob);
    }
    ob_puts(")  ", ob);
    return n;
}

// Between two terms: '+', and past the wrap column a continuation line.
static void term_separator(outbuf *ob)
{
    ob_putc('+', ob);
    // Once the line passes column 65 the definition continues after a backslash and newline.
    if (ob_column(ob, 8) > MACRO_WRAP_COLUMN) ob_puts("\\\n  ", ob);
}

// For CHARACTER and record elements the macro yields an address; for other types it dereferences.
static bool yields_address(const symbol *s) { return s->type == F_CHAR || s->type == F_RECORD; }

// (I_-1)*(n)+(J_-1): the element offset, dimension 0 first.
static void index_terms(const symbol *s, int n, outbuf *ob)
{
    const dimrec *r = bounds(s);
    int ndims = sym_data(s)->ndims;
    // For bounds (2:5,3) the terms are "(I_-(2))*(3)+(J_-1)": each index less its lower bound,
    // times the extents of all later dimensions. The character position uses the element length as
    // its extent.
    for (int k = 0; k < n; k++) {
        if (k) term_separator(ob);
        ob_putc('(', ob);
        ob_puts(macro_params[k], ob);
        const xnode *lower = k < ndims ? r->lower[k] : nullptr;
        if (lower) {
            ob_puts("-(", ob);
            genexpr(lower, 1, ob);
            ob_puts(")", ob);
        } else {
            ob_puts("-1", ob);
        }
        ob_putc(')', ob);
        for (int m = k + 1; m < n; m++) {
            ob_puts("*(", ob);
            if (m < ndims) {
                genexpr(r->upper[m], 1, ob);
                if (r->lower[m]) {
                    ob_puts("-(", ob);
                    genexpr(r->lower[m], 1, ob);
                    ob_puts(")+1", ob);
                }
            } else {
                write_element_length(s, ob);
            }
            ob_putc(')', ob);
        }
    }
}

void write_index_macro(const symbol *s, outbuf *ob)
{
    macro_mode mode;
    int n = macro_head(s, ob);
    bool deref = !yields_address(s);
    // Produces, for example, "(*(a+(I_-(2))*(3)+(J_-1)))" for a non-CHARACTER array.
    if (deref) ob_puts("(*", ob);
    ob_putc('(', ob);
    ob_puts(spelling(s), ob);
    ob_putc('+', ob);
    index_terms(s, n, ob);
    ob_puts(deref ? "))\n" : ")\n", ob);
}

// (d.uM-d.lM+1): the extent of descriptor dimension m; the CHARACTER length is dimension ndims.
static void descriptor_extent(const char *desc, int m, outbuf *ob)
{
    ob_puts(strf("(%s.u%d-%s.l%d+1)", desc, m, desc, m).c_str(), ob);
}

void write_nelem_macro(const symbol *s, outbuf *ob)
{
    macro_mode mode;
    ob_puts(("#define NELEM_" + std::string(cref(s, 1)) + " ").c_str(), ob);
    // A descriptor array multiplies the run-time extents, for example
    // "(d.u0-d.l0+1)*(d.u1-d.l1+1)" for two dimensions. The CHARACTER length is left out here and
    // added by the allocate code.
    if (descriptor_array(s)) {
        std::string desc = cref(s, -1);
        for (int m = 0; m < sym_data(s)->ndims; m++) {
            if (m) ob_putc('*', ob);
            descriptor_extent(desc.c_str(), m, ob);
        }
    } else {
        genexpr(elem_count_tree(s), 1, ob);
    }
    ob_putc('\n', ob);
}

void write_descriptor_macro(const symbol *s, outbuf *ob)
{
    macro_mode mode;
    int n = macro_head(s, ob);
    std::string desc = cref(s, -1);
    bool deref = !yields_address(s);
    if (deref) ob_puts("(*", ob);
    ob_puts(strf("(%s.p + ", desc.c_str()).c_str(), ob);
    // Same layout as the index macro, but the lower bounds and extents come from the descriptor
    // fields, with the data starting at d.p.
    for (int k = 0; k < n; k++) {
        if (k) term_separator(ob);
        ob_puts(strf("(%s-%s.l%d)", macro_params[k], desc.c_str(), k).c_str(), ob);
        for (int m = k + 1; m < n; m++) {
            ob_putc('*', ob);
            descriptor_extent(desc.c_str(), m, ob);
        }
    }
    ob_puts(deref ? "))\n" : ")\n", ob);
}

void write_array_macros(outbuf *ob)
{
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        // A descriptor array gets its NELEM_ and descriptor macros. An indexed array with bounds
        // gets only its index macro.
        if (descriptor_array(s)) {
            write_nelem_macro(s, ob);
            write_descriptor_macro(s, ob);
        } else if (indexed_array(s) && bounds(s)) {
            write_index_macro(s, ob);
        }
    }
}
