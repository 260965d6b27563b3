// src/symbols/storage_class.cpp - SAVE, AUTOMATIC and STATIC: explicit storage classes of local
// data objects.
#include "symbols/storage_class.h"

#include "diag/diag.h"
#include "input/token.h"
#include "symbols/type_parse.h"

// An unclassified name becomes a data object of unknown shape; the record of a data object, or
// null when the name is of another class.
static dataobj *data_object(symbol *s)
{
    if (s->cls == CL_NONE) {
        s->cls = CL_DATA;
        if (!s->obj) s->obj = new_dataobj();
    }
    return s->cls == CL_ARRAY || s->cls == CL_DATA || s->cls == CL_VAR ? sym_data(s) : nullptr;
}

static bool in_equivalence(const dataobj *d) { return d->equiv || (d->oflags & OF_EQROOT); }

static void set_class(symbol *s, dataobj *d, bool is_static)
{
    if (d->oflags & OF_STGCLASS)
        errorf("name %s previously used in explicit SAVE/AUTOMATIC/STATIC or DATA", s->name);
    if (is_static) d->oflags |= OF_STATIC;
    else d->oflags &= ~OF_STATIC;
    d->oflags |= OF_STGCLASS;
}

// X3.9-1978 8.9: a dummy argument or a COMMON member is named to no effect.
void save_name(symbol *s)
{
    dataobj *d = data_object(s);
    if (!d) error("name used in conflicting classification");
    if (s->type == F_RECORD) warn1("RECORD SAVEd");
    if (s->flags & SF_DUMMY)
        warn2("argument list dummy variable cannot be saved");
    else if (d->common)
        warn2("common member can't be saved");
    else
        set_class(s, d, true);
}

// '/' name '/' after the first '/', or '//' (blank common): COMMON storage is static already.
static void common_block_name()
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting common label");
    expect_token('/', "expecting trailing '/'");
}

bool stmt_save()
{
    double_colon();
    if (peek_token() == TK_EOS) return true;
    for (;;) {
        if (accept_token('/')) {
            common_block_name();
        } else if (!accept_token(TK_CONCAT)) {
            symbol *s = decl_name();
            if (!s) return false;
            save_name(s);
        }
        accept_token(',');
    }
}

static void auto_static_name(symbol *s, bool automatic)
{
    dataobj *d = data_object(s);
    if (!d) errorf("name %s used in conflicting classification", s->name);
    if (s->type == F_RECORD) errorf("can't use RECORD %s in AUTOMATIC/STATIC statements", s->name);
    if (s->flags & SF_DUMMY) errorf("can't use dummy argument %s in AUTOMATIC/STATIC statements", s->name);
    if (automatic) {
        if (d->common) errorf("can't use common member %s in AUTOMATIC statement", s->name);
        if (in_equivalence(d)) errorf("can't use equivalenced %s in AUTOMATIC statement", s->name);
        if (d->oflags & OF_DATAINIT) errorf("can't use initialized %s in AUTOMATIC statement", s->name);
    }
    set_class(s, d, !automatic);
}

void stmt_auto_static(bool automatic)
{
    while (symbol *s = decl_name()) {
        auto_static_name(s, automatic);
        accept_token(',');
    }
}
