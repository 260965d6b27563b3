// src/storage/cray_pointer.cpp - the Cray/Sun POINTER statement: pointer variables and the
// pointee names based on them.
//
// In C the pair is one pointer variable named after the pointee and typed as a pointer to it: a
// use of the pointee goes through it (*b, b[i]), and a use of the pointer variable is that
// pointer itself (cref writes the pointee's name for it).
#include "diag/diag.h"
#include "input/token.h"
#include "storage/equiv.h"

static bool accept(int cls)
{
    if (peek_token() != cls) return false;
    char text[TOKEN_BUF_SIZE];
    next_token(text);
    return true;
}

static symbol *pointer_variable()
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting pointer variable in pointer set");
    if (lookup(tok)) errorf("pointer variable %s was declared elsewhere", tok);
    symbol *p = enter_data(tok);
    p->cls = CL_VAR;
    p->type = F_CRAYPTR;
    p->flags &= ~SF_DECL;
    sym_data(p)->aflags |= AF_CRAYPTR;
    return p;
}

static symbol *pointee()
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting pointer-BASED name in pointer set");
    symbol *b = lookup(tok);
    if (!b) b = enter_data(tok);
    if (b->cls == CL_NONE) {
        b->cls = CL_DATA;
        if (!b->obj) b->obj = new_dataobj();
    }
    dataobj *d = sym_data(b);
    if (!d) error("expecting pointer-BASED name in pointer set");
    if (d->common || (d->oflags & (OF_DATAINIT | OF_EQROOT)) || d->equiv)
        errorf("pointer-based name %s can't be used in COMMON/DATA/EQUIVALENCE", b->name);
    if (d->aflags & AF_CRAYPTR) errorf("pointer-based name %s can't be pointer variable", b->name);
    if (b->flags & SF_DUMMY) errorf("pointer-based name %s can't be dummy argument", b->name);
    d->aflags |= AF_POINTEE;
    b->flags |= SF_BYADDR;
    if (b->type == F_CHAR) b->flags |= SF_FIXSTR;  // the storage is someone else's
    return b;
}

// POINTER (p, b) {[,] (p, b)}
void cray_pointer_stmt()
{
    for (;;) {
        if (!accept('(')) error("unexpected character(s)");
        symbol *p = pointer_variable();
        if (!accept(',')) error("expecting comma");
        symbol *b = pointee();
        sym_data(p)->crayptr = b;
        sym_data(b)->crayptr = p;
        if (!accept(')')) error("missing ')'");
        accept(',');
        int t = peek_token();
        if (t == TK_EOS || t == TK_EOF) return;
    }
}
