// src/storage/struct_decls.cpp - the C struct texts of structures and derived types (at file
// scope, in an include header, or inside a routine whose layout differs), the declarations of
// the routine's RECORD and TYPE(name) objects, and the record-array initialisation loop.
#include <string>
#include <vector>

#include "symbols/element_count.h"
#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "storage/structures.h"
#include "symbols/arrays.h"

// Level -1 is the file-scope column; members stand one level deeper than their struct.
void struct_level(int level, outbuf *ob)
{
    // With -CT=n every level stands one step deeper. The depth is capped at the indent limit. For
    // example, level 0 indents by 1, or by 2 with n.
    int base = opt_on(OPT_CT, 'n') ? 1 : 0;
    if (level >= 0) indent(std::min(1 + level + base, opts.indent_limit), ob);
}

// ---- Struct texts -----------------------------------------------------------------------------

// The declaration being written: none, a run of one type code, or of records of one structure.
struct open_decl {
    bool open = false;
    // The type code of a run of plain fields. A union or map is set to -1 and closed at once, so
    // it never joins a run.
    int type = 0;
    // A nonzero value marks a run of records of this structure.
    int sindex = 0;
    // The last declarator written. decl_end and decl_separator work from its view.
    const member *last = nullptr;
};

static void close_decl(open_decl &d, outbuf *ob)
{
    if (!d.open) return;
    // The run is ended by the last member's declaration end and ';'. After that, no run is open.
    decl_end(d.last->view, ";", ob);
    d = open_decl{};
}

static void genunion(const member *u, int level, bool file_scope, outbuf *ob);

static void member_declarator(const member *m, outbuf *ob)
{
    const symbol *v = m->view;
    if (v->cls != CL_VAR && v->cls != CL_ARRAY) {
        internal_warningf("genstruct:!va: %s", v->name);
        ob_puts(" ??? ", ob);
        return;
    }
    write_declarator(v, DK_AUTO, ob);
}

static const char *struct_tag(const structent &e)
{
    // A derived type whose layout changed is written under its C name, scname, when it has one.
    return (e.sflags & ST_DERIVED) && (e.sflags & ST_CHANGED) && e.scname ? e.scname : e.sname;
}

static void write_members(const member *list, int level, bool file_scope, outbuf *ob)
{
    open_decl d;
    for (const member *m = list; m; m = m->mnext) {
        if (m->mflags & (MF_UNION | MF_MAP)) {
            // A union or map without alternatives writes nothing.
            if (!m->malts) continue;
            close_decl(d, ob);
            genunion(m, level + 1, file_scope, ob);
            // The union text ends with its own name. It is closed at once through decl_end on the
            // union member.
            d = {true, -1, 0, m};
            close_decl(d, ob);
            continue;
        }
        if (m->msindex) {
            // Consecutive records of the same structure share one declaration, "struct S a, b".
            if (d.open && d.sindex == m->msindex) {
                decl_separator(d.last->view, 1, ob);
            } else {
                close_decl(d, ob);
                structent &e = structtbl[m->msindex];
                // A named structure that is already declared is referred to by its tag. Otherwise
                // its full text is written inline. At file scope, later uses then need only the
                // tag.
                if (e.sname && (e.sflags & ST_DECLARED)) {
                    struct_level(level + 1, ob);
                    ob_puts(strf("struct %s ", struct_tag(e)).c_str(), ob);
                } else {
                    genstruct(m->msindex, level + 1, file_scope, true, ob);
                    ob_putc(' ', ob);
                    if (file_scope) e.sflags |= ST_DECLARED;
                }
            }
            d = {true, 0, m->msindex, m};
        } else {
            // Consecutive plain fields of one type share one declaration, as two INTEGER*4 fields
            // in a row do.
            if (d.open && d.type == m->view->type && !d.sindex) {
                decl_separator(d.last->view, 1, ob);
            } else {
                close_decl(d, ob);
                struct_level(level + 1, ob);
                write_decl_type(m->view->type, DK_AUTO, ob);
            }
            d = {true, m->view->type, 0, m};
        }
        member_declarator(m, ob);
    }
    close_decl(d, ob);
}

static void genunion(const member *u, int level, bool file_scope, outbuf *ob)
{
    struct_level(level, ob);
    // A MAP becomes an unnamed inner struct, and a UNION becomes a C union.
    ob_puts((u->mflags & MF_UNION) ? "union {\n" : "struct {\n", ob);
    if (u->mcmts && *u->mcmts) ob_puts(u->mcmts, ob);
    write_members(u->malts, level, file_scope, ob);
    struct_level(level + 1, ob);
    // The ';' after the name is added by the caller's close_decl.
    ob_puts(strf("} %s", u->view->name).c_str(), ob);
}

void genstruct(int sindex, int level, bool file_scope, bool nested, outbuf *ob)
{
    structent &e = structtbl[sindex];
    struct_level(level, ob);
    const char *tag = struct_tag(e);
    // A structure without a name gets an untagged "struct {".
    ob_puts(tag ? strf("struct %s {\n", tag).c_str() : "struct {\n", ob);
    if (e.scmts && *e.scmts) {
        ob_puts(e.scmts, ob);
        // The body comments are written once and freed, so later texts of the same structure come
        // without them.
        free(e.scmts);
        e.scmts = nullptr;
    }
    write_members(e.smembers, level, file_scope, ob);
    struct_level(level + 1, ob);
    ob_puts("}", ob);
    // A nested struct stops at '}' so that the caller writes the member declarators.
    if (nested) return;
    ob_puts(";\n", ob);
    if (e.sflags & ST_INIT) {
        struct_level(0, ob);
        // An initialised structure gets a static initializer object named after its tag. For
        // example, tag "pt" gives "static struct pt pt_i = {...};".
        ob_puts(strf("static struct %s %s_i = ", tag, tag).c_str(), ob);
        gen_strini(sindex, ob);
        ob_puts(";\n", ob);
    }
}

void gen_structs(int slot, outbuf *ob)
{
    for (int i = 1; i <= nstructs; i++) {
        structent &e = structtbl[i];
        // Only structures of this slot that are not yet declared, are not derived types, and have
        // members are written.
        if (e.sslot != slot || (e.sflags & (ST_DECLARED | ST_DERIVED)) || !e.smembers) continue;
        genstruct(i, -1, true, false, ob);
        e.sflags |= ST_DECLARED;
    }
}

void struct_mark_declared(int slot)
{
    for (int i = 1; i <= nstructs; i++)
        if (structtbl[i].sslot == slot && structtbl[i].smembers) structtbl[i].sflags |= ST_DECLARED;
}

void gen_dtstructs(int slot, outbuf *ob)
{
    for (int i = 1; i <= nstructs; i++) {
        structent &e = structtbl[i];
        if (e.sslot != slot || !(e.sflags & ST_DERIVED) || !e.smembers) continue;
        // A derived type is written with its constructor the first time. Later, only a changed
        // layout writes it again. That rewrite includes the constructor only when the type's
        // symbol was used.
        if (!(e.sflags & ST_DECLARED)) {
            genstruct(i, -1, true, false, ob);
            e.sflags |= ST_DECLARED;
            gen_dtcons(i, ob);
        } else if (e.sflags & ST_CHANGED) {
            symbol *t = lookup(e.sname);
            if (!t) internal_error("gen_dtstructs:nocons");
            genstruct(i, -1, true, false, ob);
            if (t->flags & SF_USED) gen_dtcons(i, ob);
        }
    }
}

void gen_chgstructs(outbuf *ob)
{
    for (int i = 1; i <= nstructs; i++) {
        structent &e = structtbl[i];
        if ((e.sflags & ST_DERIVED) || !(e.sflags & ST_CHANGED) || !e.smembers) continue;
        // Changed layouts are written at level 0, not at file scope, and the change mark is then
        // cleared.
        genstruct(i, 0, false, false, ob);
        e.sflags &= (uint8_t)~ST_CHANGED;
    }
}

// ---- Record objects ----------------------------------------------------------------------------

static std::vector<symbol *> recarrays;

static bool is_record_object(const symbol *s, int sindex, bool statics)
{
    const dataobj *d = sym_data(s);
    if (!d || !(s->flags & SF_DECL) || (s->flags & SF_DUMMY) || s->type != F_RECORD || d->stindex != sindex)
        return false;
    // Each object is declared in one pass only: the automatic pass or the static pass.
    return ((d->oflags & OF_STATIC) != 0) == statics;
}

static void record_decl(int sindex, bool statics, outbuf *ob)
{
    const structent &e = structtbl[sindex];
    symbol *last = nullptr;
    for (int k = 1; k <= nsymbols; k++) {
        symbol *s = symbols[k];
        if (!is_record_object(s, sindex, statics)) continue;
        if (!last) {
            struct_level(0, ob);
            if (statics) ob_puts("static ", ob);
            ob_puts(strf("struct %s ", struct_cname(s)).c_str(), ob);
        } else {
            decl_separator(last, 1, ob);
        }
        write_declarator(s, statics ? DK_STATIC : DK_AUTO, ob);
        if (e.sflags & ST_INIT) {
            if (s->cls == CL_ARRAY) {
                if (recarrays.size() >= (size_t)MAX_RECARRAYS) limit_error("structure arrays to initialize");
                recarrays.push_back(s);
            } else {
                // A scalar record is initialised from the structure's "_i" object. Arrays are
                // queued for the loop in gen_recarrini instead.
                ob_puts(strf("=%s_i", e.sname).c_str(), ob);
            }
        }
        // Clearing SF_DECL keeps the object from being declared a second time.
        s->flags &= ~SF_DECL;
        last = s;
    }
    if (last) decl_end(last, ";", ob);
}

void gen_recdecls(outbuf *ob)
{
    recarrays.clear();
    // Pass 0 declares automatic records and pass 1 declares static ones. Each group shares one
    // declaration per structure.
    for (int pass = 0; pass < 2; pass++)
        for (int i = 1; i <= nstructs; i++)
            if (structtbl[i].sflags & ST_USED) record_decl(i, pass == 1, ob);
}

// The loop over one array's elements.
static void array_loop(const symbol *s, int level, outbuf *ob)
{
    const char *a = cref(s, 1);
    const char *sn = structtbl[sym_data(s)->stindex].sname;
    struct_level(level, ob);
    // The count is the array's byte count over the structure's size, so _i runs over every
    // element.
    ob_puts(strf("for( _i=0L; _i < %s; _i++ )\n", element_count(a, strf("sizeof(struct %s)", sn)).c_str()).c_str(), ob);
    struct_level(level + 1, ob);
    // A one-dimensional array is indexed directly. Others are cast to a pointer to the structure
    // and walked flat.
    if (sym_data(s)->ndims == 1) ob_puts(strf("%s[_i] = %s_i;\n", a, sn).c_str(), ob);
    else ob_puts(strf("((struct %s*)%s)[_i] = %s_i;\n", sn, a, sn).c_str(), ob);
}

// Automatic arrays take the initial values at every entry; static ones once, so that values the
// program stored survive to the next call.
void gen_recarrini(outbuf *ob)
{
    bool autos = false, statics = false;
    for (const symbol *s : recarrays) (sym_data(s)->oflags & OF_STATIC ? statics : autos) = true;
    if (autos) {
        struct_level(0, ob);
        ob_puts("{ long _i;\n", ob);
        for (const symbol *s : recarrays)
            if (!(sym_data(s)->oflags & OF_STATIC)) array_loop(s, 0, ob);
        struct_level(0, ob);
        ob_puts("}\n", ob);
    }
    if (statics) {
        struct_level(0, ob);
        // _rini keeps the static arrays from being set again after the first entry.
        ob_puts("{ static int _rini = 0; long _i;\n", ob);
        struct_level(0, ob);
        ob_puts("if( !_rini ) {\n", ob);
        for (const symbol *s : recarrays)
            if (sym_data(s)->oflags & OF_STATIC) array_loop(s, 1, ob);
        struct_level(1, ob);
        ob_puts("_rini = 1;\n", ob);
        struct_level(1, ob);
        ob_puts("} }\n", ob);
    }
    recarrays.clear();
}
