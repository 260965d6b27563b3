// src/symbols/array_stmts.cpp - the declarations of arrays and Fortran 90 pointers: DIMENSION,
// ALLOCATABLE, POINTER and TARGET with their single-name attribute forms, and what the routine
// settles about its arrays at the first executable statement.
#include "diag/diag.h"
#include "expr/expr_links.h"
#include "input/token.h"
#include "symbols/arrays.h"
#include "symbols/stmt_functions.h"
#include "symbols/type_parse.h"

// DIMENSION [::] name dims { [,] name dims }
void stmt_dimension()
{
    double_colon();
    while (symbol *s = decl_name()) {
        ms_attributes(s);
        read_dims(s, DIMS_STMT);
        end_decl_item(s);
    }
}

// ALLOCATABLE [::] name [dims] { [,] name [dims] }
void stmt_allocatable()
{
    double_colon();
    while (symbol *s = decl_name()) {
        const dataobj *d = sym_data(s);
        if (d && (d->oflags & OF_ALLOCATABLE)) errorf("array %s previously declared allocatable", s->name);
        make_allocatable(s);
        read_dims(s, DIMS_DECL);
        end_decl_item(s);
    }
}

// The data-object record of a name given the POINTER or TARGET attribute.
static dataobj *attribute_holder(symbol *s)
{
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    if (s->cls != CL_ARRAY && s->cls != CL_DATA && s->cls != CL_VAR)
        error("name used in conflicting classification");
    if (!s->obj) s->obj = new_dataobj();
    return sym_data(s);
}

void pointer_attr(symbol *s)
{
    attribute_holder(s)->aflags |= AF_POINTER;
    s->flags |= SF_BYADDR;
    if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
    descriptor_access(s);
}

void target_attr(symbol *s) { attribute_holder(s)->aflags |= AF_TARGET; }

// POINTER [::] name [dims] { [,] name [dims] } and TARGET likewise.
static void attribute_statement(void (*attribute)(symbol *))
{
    double_colon();
    while (symbol *s = decl_name()) {
        attribute(s);
        read_dims(s, DIMS_DECL);
        end_decl_item(s);
    }
}

void stmt_pointer90() { attribute_statement(pointer_attr); }
void stmt_target() { attribute_statement(target_attr); }

void settle_arrays()
{
    for (int i = 1; i <= nsymbols; i++) {
        symbol *s = symbols[i];
        const dataobj *d = sym_data(s);
        if (s->cls != CL_ARRAY || !d) continue;
        if (d->dims && d->dims->deferred && !descriptor_array(s))
            error_continue(strf("illegal deferred shape dimension in array %s", s->name));
        if (s->flags & SF_MACRO) add_routine_macro(s);
    }
}

static int64_t object_size(const symbol *s) { return storage_bytes(s); }

void arrays_install()
{
    xlink.write_subscripts = write_subscripts;
    xlink.object_size = object_size;
}
