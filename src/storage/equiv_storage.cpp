// src/storage/equiv_storage.cpp - where EQUIVALENCE sets live: the extent of sets anchored in
// COMMON blocks, the storage arrays of the other sets (_e<n>, static _es<n>), and the constant
// pointers through which every member is reached.
#include <algorithm>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/temps.h"

static eqv_leader *automatic_sets;  // the routine's sets of each storage class, last named first
static eqv_leader *static_sets;
static int heap_sets;               // automatic sets with EL_MALLOC

int equiv_heap_count() { return heap_sets; }

static eqv_leader *leader_of(const symbol *root) { return (eqv_leader *)sym_data(root)->equiv; }

static bool member(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return d && s->cls >= CL_ARRAY && s->cls <= CL_VAR && (d->equiv || (d->oflags & OF_EQROOT));
}

// The first and one past the last byte of every set, from its members' final shapes and types
// (a CHARACTER member typed after its EQUIVALENCE is held without NUL from now on); the offsets
// between members were fixed by the statements.
static void settle_extents()
{
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 1; i <= nsymbols; i++) {
            symbol *s = symbols[i];
            if (!member(s)) continue;
            if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
            long offset;
            eqv_leader *l = leader_of(eqv_root(s, offset));
            if (pass == 0) {
                l->low = l->high = 0;
            } else {
                l->low = std::min(l->low, offset);
                l->high = std::max(l->high, offset + storage_bytes(s));
            }
        }
    }
}

long equiv_common_growth(int block)
{
    settle_extents();
    const comblk &b = comtbl[block];
    long size = 0;
    for (const symbol *m = b.members; m; m = sym_data(m)->cnext) size += storage_bytes(m);
    bool separate = opt_on(OPT_COM, 'x') || opt_on(OPT_COM, 'l');
    long position = 0, growth = 0;
    for (const symbol *m = b.members; m; m = sym_data(m)->cnext) {
        if (sym_data(m)->oflags & OF_EQROOT) {
            const eqv_leader *l = leader_of(m);
            if (position + l->low < 0)
                error_continue(strf("equivalence of %s extends common /%s/ before its start", m->name, b.label));
            if (position + l->high - size > growth) growth = position + l->high - size;
            if (separate && (l->low < 0 || l->high > storage_bytes(m)))
                warn1f("equivalence of %s reaches other members of common /%s/ (separate variables)",
                       m->name, b.label);
        }
        position += storage_bytes(m);
    }
    return separate ? 0 : growth;
}

// ---- Layout -------------------------------------------------------------------------------------

// X3.9-1978 8.9: a SAVEd or DATA-initialised member keeps the whole set's storage.
static void mark_sets(bool save_all)
{
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (!member(s)) continue;
        long offset;
        eqv_leader *l = leader_of(eqv_root(s, offset));
        l->name[0] = '\0';
        if (save_all || (sym_data(s)->oflags & (OF_STATIC | OF_DATAINIT))) l->flags |= EL_STATIC;
        if (s->type != F_CHAR && typ_size(s->type) >= 8) l->aligned = true;
    }
}

static int unit_size() { return opt_on(OPT_CT, 'e') ? 1 : 8; }

static bool is_static(const eqv_leader *l) { return (l->flags & EL_STATIC) && !(l->flags & EL_MALLOC); }

void equiv_layout(bool save_all)
{
    automatic_sets = static_sets = nullptr;
    heap_sets = 0;
    settle_extents();
    mark_sets(save_all);
    long threshold = opts.alloc_kb * 1024L;
    int automatic_count = 0, static_count = 0;
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (!member(s)) continue;
        long offset;
        const symbol *root = eqv_root(s, offset);
        eqv_leader *l = leader_of(root);
        if (sym_data(root)->common || l->name[0]) continue;
        l->units = (l->high - l->low + unit_size() - 1) / unit_size();
        if (!is_static(l) && threshold > 0 && l->high - l->low > threshold) l->flags |= EL_MALLOC;
        heap_sets += (l->flags & EL_MALLOC) != 0;
        eqv_leader *&chain = is_static(l) ? static_sets : automatic_sets;
        int &count = is_static(l) ? static_count : automatic_count;
        snprintf(l->name, sizeof l->name, is_static(l) ? "_es%d" : "_e%d", count++);
        l->next = chain;
        chain = l;
    }
    if (heap_sets) getknown_tmp("_i", F_INT4);
}

// ---- Declarations -------------------------------------------------------------------------------

static const char *unit_type() { return unit_size() == 1 ? "char" : "double"; }

// "double _e1[3], _e0[5];" (with -CT=e "char", aligned for 8-byte members); the sets from the
// heap are left out.
static void storage_list(const eqv_leader *chain, bool is_static, outbuf *ob)
{
    bool aligned = false, any = false;
    for (const eqv_leader *l = chain; l; l = l->next) {
        if (l->flags & EL_MALLOC) continue;
        any = true;
        aligned |= unit_size() == 1 && l->aligned;
    }
    if (!any) return;
    decl_indent(ob);
    if (is_static) ob_puts("static ", ob);
    if (aligned) ob_puts("_Alignas(8) ", ob);
    ob_puts(unit_type(), ob);
    ob_putc(' ', ob);
    bool first = true;
    for (const eqv_leader *l = chain; l; l = l->next) {
        if (l->flags & EL_MALLOC) continue;
        if (!first) decl_separator(nullptr, 1, ob);
        first = false;
        ob_puts(strf("%s[%ld]", l->name, l->units).c_str(), ob);
    }
    ob_puts(";\n", ob);
}

// -ALLOC: the sets from the heap take the slots of _alloc after the local objects.
static void heap_storage(outbuf *ob)
{
    int slot = alloc_object_count();
    const char *type = unit_type();
    for (const eqv_leader *l = automatic_sets; l; l = l->next) {
        if (!(l->flags & EL_MALLOC)) continue;
        decl_indent(ob);
        ob_puts(strf("%s *const %s = (%s*)(_alloc[%d]=malloc(%ld*sizeof(%s)));\n", type, l->name, type,
                     slot++, l->units, type).c_str(), ob);
    }
}

static bool anchored_in_common(const symbol *s)
{
    long offset;
    return sym_data(eqv_root(s, offset))->common != 0;
}

// " = (float*)&c.y", " = (float*)((char*)c.a +8)": a member of a set anchored in COMMON.
static void common_initializer(const symbol *s, const symbol *root, long offset, outbuf *ob)
{
    bool address = root->cls == CL_ARRAY || root->type == F_CHAR;
    std::string ref = std::string(address ? "" : "&") + cref(root, root->cls == CL_ARRAY ? 0 : 1);
    ob_puts(" = ", ob);
    write_pointer_cast(s, ob);
    if (offset) ob_puts(strf("((char*)%s %+ld)", ref.c_str(), offset).c_str(), ob);
    else ob_puts(ref.c_str(), ob);
}

// " = (float*)_e0", " = (float*)((char*)_e0 + 8)".
static void storage_initializer(const symbol *s, const eqv_leader *l, long offset, outbuf *ob)
{
    long x = offset - l->low;
    ob_puts(" = ", ob);
    write_pointer_cast(s, ob);
    if (x <= 0) ob_puts(l->name, ob);
    else ob_puts(strf("((char*)%s + %ld)", l->name, x).c_str(), ob);
}

// float *const x = ...; without its value (and not constant) when `late`.
static void member_pointer(const symbol *s, bool late, outbuf *ob)
{
    long offset;
    const symbol *root = eqv_root(s, offset);
    decl_indent(ob);
    ob_puts(typ_cname(s->type), ob);
    ob_putc(' ', ob);
    if (s->cls == CL_ARRAY) {
        write_array_declarator(s, !late, ob);
    } else {
        ob_puts(late ? "*" : "*const ", ob);
        ob_puts(cref(s, 1), ob);
    }
    if (!late && sym_data(root)->common) common_initializer(s, root, offset, ob);
    else if (!late) storage_initializer(s, leader_of(root), offset, ob);
    decl_end(s, ";", ob);
}

// The members that get their own declaration (those in COMMON are declared by their block).
static bool declared_member(const symbol *s)
{
    if (!member(s) || sym_data(s)->common) return false;
    return !opt_on(OPT_OP, 'n') || (s->flags & SF_USED);
}

static void verbose_line(const char *text, outbuf *ob)
{
    if (!opt_on(OPT_S, 'v')) return;
    decl_indent(ob);
    ob_puts(text, ob);
}

static bool late_members;  // equiv_decls left the COMMON-anchored members without values

void equiv_decls(bool late_common, outbuf *ob)
{
    late_members = late_common;
    bool any = false;
    for (int i = 1; i <= nsymbols && !any; i++) any = member(symbols[i]);
    if (!any) return;
    verbose_line("/*EQUIVALENCE translations*/\n", ob);
    storage_list(automatic_sets, false, ob);
    storage_list(static_sets, true, ob);
    heap_storage(ob);
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (declared_member(s)) member_pointer(s, late_common && anchored_in_common(s), ob);
    }
    verbose_line("/*end of EQUIVALENCE translations*/\n", ob);
}

void equiv_common_pointers(outbuf *ob)
{
    if (!late_members) return;
    for (int i = 1; i <= nsymbols; i++) {
        const symbol *s = symbols[i];
        if (!declared_member(s) || !anchored_in_common(s)) continue;
        long offset;
        const symbol *root = eqv_root(s, offset);
        decl_indent(ob);
        ob_puts(cref(s, 1), ob);
        common_initializer(s, root, offset, ob);
        ob_puts(";\n", ob);
    }
}
