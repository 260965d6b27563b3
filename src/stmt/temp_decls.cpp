// src/stmt/temp_decls.cpp - the CHARACTER temporaries in a routine's C text: the pool's
// declaration, its release before every return, and its #undef at END.
#include <string>

#include "diag/diag.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "symbols/temps.h"

void write_chrtmp_decls(outbuf *ob)
{
    if (!nchrtmps()) return;
    ob_puts(strf("#define NCHRTMPS %d\n", nchrtmps()).c_str(), ob);
    decl_indent(ob);
    ob_puts("CHRTMP _c[NCHRTMPS];\n", ob);
    decl_indent(ob);
    ob_puts("ini_chrtmp(_c,NCHRTMPS);\n", ob);
}

void write_chrtmp_release(outbuf *ob)
{
    if (!nchrtmps()) return;
    newline_indent(0, ob);
    ob_puts("rel_chrtmp(_c,NCHRTMPS);\n", ob);
}

void write_chrtmp_undef(outbuf *ob)
{
    if (nchrtmps()) ob_puts("#undef\tNCHRTMPS\n", ob);
}
