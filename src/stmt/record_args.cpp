// src/stmt/record_args.cpp - routine-start declarations of names that arrive or live outside
// the routine: RECORD dummies converted from their void * argument, and VAX GLOBALREF names.
#include <vector>

#include "diag/diag.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "symbols/decl_links.h"

void write_record_args(outbuf *ob)
{
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (s->type != F_RECORD || !(s->flags & SF_DUMMY)) continue;
        decl_indent(ob);
        ob_puts(strf("struct %s ", struct_cname(s)).c_str(), ob);
        write_declarator(s, DK_AUTO, ob);
        ob_puts(strf(" = vp_%s;\n", s->name).c_str(), ob);
    }
}

// VAX: GLOBALREF names, one declaration per routine.
void write_globalref_decls(outbuf *ob)
{
    std::vector<const symbol *> names;
    for (int i = 1; i <= nsymbols; i++)
        if (ulink.is_globalref(symbols[i])) names.push_back(symbols[i]);
    if (names.empty()) return;
    ob_puts("/*DISABLE=12*//*for LPLUS*/\n", ob);
    ob_puts("globalref unsigned long ", ob);
    for (size_t k = 0; k < names.size(); k++) {
        if (k) ob_puts(", ", ob);
        ob_puts(cref(names[k], 1), ob);
    }
    ob_puts(";\n/*ENABLE=12*/\n", ob);
}
