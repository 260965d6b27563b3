// src/symbols/local_alloc.cpp - -ALLOC=size: local variables and arrays of at least size
// kilobytes live on the heap, allocated at routine entry and freed at every return.
//
// Such an object is a constant pointer to its storage. With more than one, the pointers are also
// kept in the slot array _alloc[NALLOC], so that one loop checks and one loop frees them all.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/temps.h"

static bool allocated(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // The AF_ENTRYALLOC flag is set only by plan_local_alloc.
    return d && (s->cls == CL_VAR || s->cls == CL_ARRAY) && (d->aflags & AF_ENTRYALLOC);
}

static int allocated_count()
{
    int n = 0;
    for (int i = 1; i <= nsymbols; i++) n += allocated(symbols[i]);
    return n;
}

int alloc_object_count() { return allocated_count(); }

// All heap storage: the local objects and the EQUIVALENCE sets.
static int heap_count() { return allocated_count() + equiv_heap_count(); }

// A single local object is reached by its own name; any other heap storage through _alloc.
static bool single_object() { return allocated_count() == 1 && equiv_heap_count() == 0; }

static const symbol *first_allocated()
{
    for (int i = 1; i <= nsymbols; i++)
        if (allocated(symbols[i])) return symbols[i];
    return nullptr;
}

static bool entry_value_variable(const symbol *s)
{
    for (int i = 0; i < entry_count(); i++)
        if (entry_value(i) == s) return true;
    return false;
}

static bool candidate(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // COMMON, static, by-address and dummy names are never candidates, nor are assumed-length
    // CHARACTER names, entry-point value variables or arrays without a constant count.
    if ((s->cls != CL_VAR && s->cls != CL_ARRAY) || !d || !s->type) return false;
    if (d->common || (d->oflags & OF_STATIC) || (s->flags & (SF_BYADDR | SF_DUMMY))) return false;
    if (s->type == F_CHAR && s->chrlen == CHRLEN_ASSUMED) return false;
    if (entry_value_variable(s)) return false;
    if (s->cls == CL_ARRAY && d->nelem <= 0) return false;
    // With -ALLOC=4 the threshold is 4096 bytes, so an object for which storage_bytes gives 4096
    // qualifies.
    return storage_bytes(s) >= (long)opts.alloc_kb * 1024;
}

void plan_local_alloc()
{
    if (opts.alloc_kb <= 0) return;
    for (int i = 1; i <= nsymbols; i++) {
        symbol *s = symbols[i];
        // DATA-class names become variables first so that they can qualify.
        if (s->cls == CL_DATA) s->cls = CL_VAR;
        if (!candidate(s)) continue;
        // The object is reached by address through its pointer, and SF_DECL is cleared so the
        // ordinary declaration is not written; const_declaration writes it instead.
        s->flags = (uint8_t)((s->flags | SF_BYADDR) & ~SF_DECL);
        sym_data(s)->aflags |= AF_ENTRYALLOC;
    }
    // _i is the index of the loops over _alloc.
    if (allocated_count() > 1) getknown_tmp("_i", F_INT4);
}

// malloc(count*sizeof(float)), malloc(count*6*sizeof(char)) for CHARACTER*5.
static void allocation_text(const symbol *s, outbuf *ob)
{
    ob_puts("malloc(", ob);
    if (s->cls == CL_ARRAY) {
        genexpr(elem_count_tree(s), 0, ob);
        ob_putc('*', ob);
    }
    // One byte more per CHARACTER element, for the NUL: CHARACTER*5 takes 6.
    if (s->type == F_CHAR) ob_puts(strf("%u*", s->chrlen + 1u).c_str(), ob);
    ob_puts(strf("sizeof(%s))", typ_cname(s->type)).c_str(), ob);
}

static void const_declaration(const symbol *s, outbuf *ob)
{
    decl_indent(ob);
    write_decl_type(s->type, DK_AUTO, ob);
    if (s->cls == CL_ARRAY) {
        write_array_declarator(s, true, ob);
    } else {
        ob_puts("*const ", ob);
        ob_puts(cref(s, 1), ob);
    }
    ob_putc('=', ob);
    write_pointer_cast(s, ob);
}

void write_alloc_decls(outbuf *ob)
{
    int n = heap_count();
    if (n == 0) return;
    // A single object's pointer is initialised straight from malloc, and no _alloc array is
    // written.
    if (single_object()) {
        const symbol *s = first_allocated();
        const_declaration(s, ob);
        allocation_text(s, ob);
        ob_puts(";\n", ob);
        return;
    }
    // NALLOC counts the EQUIVALENCE sets as well; the objects take slots from 0 in symbol-table
    // order.
    ob_puts(strf("#define NALLOC\t%d\n", n).c_str(), ob);
    decl_indent(ob);
    ob_puts("void *_alloc[NALLOC];\n", ob);
    int slot = 0;
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (!allocated(s)) continue;
        // With -OP=n an unused object gets no declaration, only a 1-byte block, so its slot is
        // still checked and freed.
        if (opt_on(OPT_OP, 'n') && !(s->flags & SF_USED)) {
            decl_indent(ob);
            ob_puts(strf("_alloc[%d] = (void*) malloc(1);\n", slot++).c_str(), ob);
            continue;
        }
        const_declaration(s, ob);
        ob_puts(strf("(_alloc[%d]=(void*)", slot++).c_str(), ob);
        allocation_text(s, ob);
        ob_puts(");\n", ob);
    }
}

static void indented(int levels, const std::string &text, outbuf *ob)
{
    decl_indent(ob);
    for (int i = 1; i < levels; i++) indent(1, ob);
    ob_puts(text.c_str(), ob);
}

void write_alloc_check(outbuf *ob)
{
    if (heap_count() == 0) return;
    // The message names the routine, or "fragment" when there is no unit or the unit is named
    // _fragment_.
    const char *routine = rt.unit && strcmp(rt.unit->name, "_fragment_") != 0 ? rt.unit->name : "fragment";
    std::string message = strf("memerr( \"unable to allocate object in %s()\" );\n", routine);
    if (single_object()) {
        indented(1, strf("if(%s== NULL)\n", cref(first_allocated(), 1)), ob);
        indented(2, message, ob);
        return;
    }
    indented(1, "for( _i=0; _i < NALLOC; _i++ ){\n", ob);
    indented(2, "if( _alloc[_i] == NULL )\n", ob);
    indented(3, message, ob);
    indented(1, "}\n", ob);
}

void write_alloc_free(outbuf *ob)
{
    if (heap_count() == 0) return;
    newline_indent(0, ob);
    if (single_object()) {
        ob_puts(strf("free((void*)%s);\n", cref(first_allocated(), 1)).c_str(), ob);
        return;
    }
    ob_puts("for( _i=0; _i < NALLOC; _i++ )\n", ob);
    newline_indent(1, ob);
    ob_puts("free( _alloc[_i] );\n", ob);
}

void write_alloc_undef(outbuf *ob)
{
    // #undef is written only where write_alloc_decls wrote the #define.
    if (heap_count() && !single_object()) ob_puts("#undef NALLOC\n", ob);
}
