// src/storage/data_typeinit.cpp - initial values given in type statements: the VAX form
// INTEGER I/5/ (-FX=t) and the Fortran 90 form INTEGER :: I = 5, stored as DATA groups.
#include "diag/diag.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "storage/data.h"
#include "symbols/decl_links.h"

// The routine pool holds the trees of the group while the type statement is read.
struct routine_pool {
    bool was = xt_keeping();
    routine_pool() { xt_keep(); }
    ~routine_pool()
    {
        if (!was) xt_stmt();
    }
};

static xnode *whole_object(symbol *s) { return s->cls == CL_ARRAY ? anode(s, nullptr) : vnode(s); }

bool data_register(symbol *s, int unit_kind)
{
    data_object(s, unit_kind);
    return true;
}

// '/' constants '/' after the name (the first slash already read)
void data_slash_values(symbol *s)
{
    routine_pool pool;
    xnode *object = whole_object(s);
    data_values_start();
    xnode *values = data_values(data_count(object), data_type(object));
    char text[TOKEN_BUF_SIZE];
    if (next_token(text) != '/') error("too many constants in data list, expecting '/'");
    data_values_end();
    data_group(object, values);
}

// '=' value, the '=' already read
void data_value90(symbol *s)
{
    routine_pool pool;
    xnode *object = whole_object(s);
    xnode *values = s->cls == CL_ARRAY ? f90_arrcons(data_count(object), s->type) : f90_const(s->type);
    data_group(object, values);
}
