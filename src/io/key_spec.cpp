// src/io/key_spec.cpp - VAX indexed files (-FXV=n): the KEY= specification of OPEN, a list of
// key fields start:end[:type[:direction]].
#include <cstring>

#include "diag/diag.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "io/io.h"
#include "symbols/symbol.h"

static xnode *position()
{
    xnode *p = parse_arith();
    if (!p || !typ_is_int(p->type)) error("expecting integer expr for position in KEY I/O specifier");
    return p;
}

// field = start ":" end [ ":" type [ ":" direction ] ]; left: a pair of XN_LIST cells holding
// start and end, the end cell's `right` the direction node.
static xnode *key_field()
{
    xnode *start = lnode(XN_LIST, 0, position());
    if (!io_accept(':')) error("missing KEY operator ':'");
    xnode *end = lnode(XN_LIST, 0, position());
    start->right = end;
    int type = F_CHAR;
    if (io_accept(':')) {
        char word[TOKEN_BUF_SIZE];
        if (next_token(word) != TK_NAME) error("expecting INTEGER or CHARACTER for data type in KEY spec");
        if (strcmp(word, "integer") == 0) type = typ_default_int();
        else if (strcmp(word, "character") != 0) error("expecting INTEGER or CHARACTER for data type in KEY spec");
        if (io_accept(':')) {
            char dir[TOKEN_BUF_SIZE];
            if (next_token(dir) != TK_NAME) error("expecting ASCENDING or DESCENDING for key direction");
            if (strcmp(dir, "ascending") == 0) end->right = lnode(XN_KEYASC, 0, nullptr);
            else if (strcmp(dir, "descending") == 0) end->right = lnode(XN_KEYDESC, 0, nullptr);
            else error("expecting ASCENDING or DESCENDING for key direction");
        }
    }
    return lnode(XN_KEYFIELD, type, start);
}

xnode *key_spec()
{
    if (!io_accept('(')) error("missing '('");
    xnode *first = nullptr, **tail = &first;
    for (;;) {
        *tail = key_field();
        tail = &(*tail)->right;
        if (io_accept(')')) return first;
        if (!io_accept(',')) error("missing ')' in KEY specifier");
    }
}
