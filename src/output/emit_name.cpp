// src/output/emit_name.cpp - writes the C reference of a name: the pointer star, the name a
// FUNCTION or ENTRY name stands for (its function-value variable), and the C spelling.
#include "output/outbuf.h"
#include "symbols/decl_links.h"
#include "symbols/symbol.h"

// The function-value variable that an entry-point name of a FUNCTION stands for, or the
// symbol itself.
static const symbol *alias_of(const symbol *sym)
{
    if (sym->cls != CL_PROC) return sym;
    for (int i = 0; i < entry_count(); i++)
        if (entry_symbol(i) == sym && entry_value(i)) return entry_value(i);
    return sym;
}

void emit_name(const symbol *sym, outbuf *ob)
{
    const symbol *target = alias_of(sym);
    if (target->flags & SF_BYADDR) ob_putc('*', ob);
    ob_puts(cref(target, 0), ob);
}
