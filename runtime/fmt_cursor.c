/* runtime/fmt_cursor.c - walking a compiled FORMAT: groups, repeat counts, reversion, ':'.
 *
 * The transfer asks for the next event: a data descriptor for its next item, or on the way
 * there a string, a position change, a slash or a reversion (a new record). With no items
 * left (at_end) the walk stops at the next data descriptor, at ':' or at the final ')'
 * (X3.9-1978 13.3). Scale factor, sign and blank control are kept in the cursor.
 */
#include <string.h>

#include "iounit.h"

void kv_fstart(kv_fcursor *c, const kv_fmt *f)
{
    memset(c, 0, sizeof *c);
    c->f = f;
    c->pc = 1;
    c->depth = 1;
    c->gleft[0] = 1;
}

/* The final ')': with items left, a new record and the group of the last ')' at level 1, or
 * the whole format when it has no group. A format without data descriptors is walked once
 * more, without a new record, before it is an error (gfortran's output in that case); a
 * group reverted to that has none is an error at once. */
static int final_paren(kv_fcursor *c, int at_end)
{
    if (at_end) return KV_EV_END;
    c->pc = c->f->revert ? c->f->revert : 1;
    if (c->data_since == 0) {
        if (c->empty_pass) return KV_EV_ERROR;
        c->empty_pass = 1;
        return -1;
    }
    c->data_since = 0;
    c->empty_pass = 1;  /* after a real reversion an empty pass is the error at once */
    return KV_EV_REVERT;
}

int kv_fstep(kv_fcursor *c, int at_end, const kv_fnode **out)
{
    const kv_fnode *n = c->f->n;
    if (c->rep_left > 0) {
        if (at_end) return KV_EV_END;
        c->rep_left--;
        c->data_since++;
        *out = &n[c->cur];
        return KV_EV_DATA;
    }
    for (;;) {
        const kv_fnode *x = &n[c->pc];
        *out = x;
        switch (x->op) {
        case KV_E_LPAREN:
            c->gstart[c->depth] = c->pc;
            c->gleft[c->depth] = x->rep;
            c->depth++;
            c->pc++;
            continue;
        case KV_E_RPAREN:
            if (c->depth == 1) {
                int ev = final_paren(c, at_end);
                if (ev >= 0) return ev;
                continue;
            }
            if (--c->gleft[c->depth - 1] > 0) {
                c->pc = c->gstart[c->depth - 1] + 1;
            } else {
                c->depth--;
                c->pc++;
            }
            continue;
        case KV_E_COLON:
            if (at_end) return KV_EV_END;
            c->pc++;
            continue;
        case KV_E_P: c->scale = x->rep; break;
        case KV_E_S:
        case KV_E_SS: c->sign_plus = 0; break;
        case KV_E_SP: c->sign_plus = 1; break;
        case KV_E_BN: c->blank_zero = 0; break;
        case KV_E_BZ: c->blank_zero = 1; break;
        case KV_E_DOLLAR: c->dollar = 1; break;
        case KV_E_STR: c->pc++; return KV_EV_STR;
        case KV_E_X:
        case KV_E_T:
        case KV_E_TL:
        case KV_E_TR: c->pc++; return KV_EV_POS;
        case KV_E_SLASH: c->pc++; return KV_EV_SLASH;
        default:
            if (at_end) return KV_EV_END;
            c->cur = c->pc++;
            c->rep_left = x->rep - 1;
            c->data_since++;
            return KV_EV_DATA;
        }
        c->pc++;
    }
}
