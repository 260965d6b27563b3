// src/symbols/implicit.cpp - the IMPLICIT table and implicit typing of names that no statement
// typed.
#include "diag/diag.h"
#include "options/settings.h"
#include "symbols/typestmt.h"

// One slot for each letter A..Z (0 to 25), plus the dollar and underscore slots; each holds a type
// and a CHARACTER length.
implicit_slot implicit_table[IMPLICIT_SLOTS];
int implicit_state;

int implicit_slot_of(int c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    // '?' shares the dollar slot only for the DG vendor; any other character gives -1.
    if (c == '$' || (c == '?' && opts.vendor == VND_DG)) return SLOT_DOLLAR;
    if (c == '_') return SLOT_UNDERSCORE;
    return -1;
}

void implicit_reset()
{
    int real = (opt_on(OPT_FX, '8') || opt_on(OPT_FX, 'r')) ? F_DBL : F_REAL;
    int integer = opt_on(OPT_FX, '8') ? F_INT8 : typ_default_int();
    for (int i = 0; i < IMPLICIT_SLOTS; i++)
        implicit_table[i] = {(uint8_t)((i >= 'I' - 'A' && i <= 'N' - 'A') ? integer : real), 0};
    implicit_state = IMPL_DEFAULT;
}

// A plain local scalar: the only CHARACTER name that an implicit length other than 1 leaves
// NUL-terminated.
static bool plain_local(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (s->cls == CL_ARRAY) return false;
    return !d || (!d->common && !d->equiv && !(d->oflags & OF_EQROOT) &&
                  !(d->aflags & (AF_POINTER | AF_POINTEE)));
}

void implicit_type(symbol *s)
{
    if (s->type != F_NONE) return;
    if (implicit_state == IMPL_NONE) warn1f("must explicitly type \"%s\" when using IMPLICIT NONE", s->name);
    int slot = implicit_slot_of((unsigned char)s->name[0]);
    // A first character that has no slot is typed from the underscore slot.
    const implicit_slot &imp = implicit_table[slot < 0 ? SLOT_UNDERSCORE : slot];
    s->type = imp.type;
    if (s->type == F_CHAR) {
        s->chrlen = imp.chrlen;
        // A length of 1, or any name that is not a plain local scalar, makes the string
        // fixed-length.
        if (imp.chrlen == 1 || !plain_local(s)) s->flags |= SF_FIXSTR;
        if (s->flags & SF_DUMMY) setchrargs(s);
    }
    warn2f("implicitly typed \"%s\" as %s", s->name, typ_fname(s->type));
}
