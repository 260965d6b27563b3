// src/storage/data_once.cpp - one-time initialisation: the block at the top of a routine's body
// that assigns the initial values on the first call, guarded by `_aini`.
#include "diag/diag.h"
#include "output/outbuf.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "storage/storage_links.h"

// object = value; at `level`.
static void assign_line(int level, xnode *object, const xnode *value, outbuf *ob)
{
    data_indent(level, ob);
    slink.assign(bnode(XN_ASSIGN, object, const_cast<xnode *>(value)), ob);
    ob_putc('\n', ob);
}

static void group_once(const xnode *g, outbuf *ob)
{
    xnode *object = g->left;
    switch (object->code) {
    case XN_VAR: case XN_ARRAY: case XN_SUBSTR:
        if (object->code != XN_ARRAY || !xn_has(object, XF_WHOLE)) {
            assign_line(1, object, data_const_of(g->right->left), ob);
            return;
        }
        break;
    }
    internal_warning("gen_aini:!obj");
}

void gen_aini(outbuf *ob)
{
    if (!data_once()) return;
    data_indent(0, ob);
    ob_puts("if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/\n", ob);
    for (int i = 0; i < data_groups(); i++) {
        const xnode *g = data_group_at(i);
        if (g->code != XN_DATAONCE) continue;
        xt_newstmt();
        group_once(g, ob);
    }
    data_indent(1, ob);
    ob_puts("_aini = 0;\n", ob);
    data_indent(1, ob);
    ob_puts("}\n", ob);
}
