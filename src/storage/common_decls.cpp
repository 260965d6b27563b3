// src/storage/common_decls.cpp - the C declarations of COMMON blocks: member lists, block
// structures, file-scope objects in every -COM mode, the local pointers of a routine, and the
// -COM=i run-time allocation of the main routine.
#include <algorithm>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "storage/common.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"

// A new line's indentation at `level`: -1 file scope, 0 a routine's declarations.
static std::string level_indentation(int level)
{
    // The count is one indentation unit per level above file scope, one more under -CT=n, capped
    // at indent_limit. For example, level -1 gives no indentation and level 0 gives one unit, or
    // two under -CT=n.
    int count = std::min(level + 1 + (opt_on(OPT_CT, 'n') ? 1 : 0), opts.indent_limit);
    std::string text;
    for (int i = 0; i < count; i++) text += opts.indent_unit;
    return text;
}

// Only the indentation is written, with no line break; the caller writes the rest of the line.
static void at_level(int level, outbuf *ob) { ob_puts(level_indentation(level).c_str(), ob); }

// Under -COM=x and -COM=l the members are written as separate file-scope names with no structure
// around them, so there is no _eqvext pad and no pointer access.
static bool external_members() { return opt_on(OPT_COM, 'x') || opt_on(OPT_COM, 'l'); }

// Members that share one declaration: the same type code (records: the same structure).
static bool same_declaration(const symbol *a, const symbol *b)
{
    // Under -S=l each member gets its own declaration. A RECORD member shares a declaration only
    // with a member of the same structure, since the struct tag is part of the declaration.
    if (opt_on(OPT_S, 'l') || a->type != b->type) return false;
    return a->type != F_RECORD || sym_data(a)->stindex == sym_data(b)->stindex;
}

static void member_declarator(const comblk &b, const symbol *m, outbuf *ob)
{
    if (m->cls != CL_VAR && m->cls != CL_ARRAY) internal_error("gencommbrs:!var_arr");
    // The label_ prefix matches the text comref returns under -COM=l, so member references and
    // declarations spell the same C name.
    if (opt_on(OPT_COM, 'l')) ob_puts((std::string(b.label) + "_").c_str(), ob);
    ob_puts(m->cname ? m->cname : m->name, ob);
    if (m->cls == CL_ARRAY) write_extents(m, false, ob);
    // A CHARACTER member gets one more trailing bracket holding its element length.
    if (m->type == F_CHAR) {
        ob_putc('[', ob);
        write_element_length(m, ob);
        ob_putc(']', ob);
    }
}

static void declaration_start(const symbol *m, int level, outbuf *ob)
{
    at_level(level, ob);
    if (opt_on(OPT_COM, 'e') && external_members()) ob_puts("EXTERN ", ob);
    if (m->type == F_RECORD) ob_puts(strf("struct %s ", struct_cname(m)).c_str(), ob);
    else ob_puts(strf("%s ", typ_cname(m->type)).c_str(), ob);
}

void gencommbrs(int index, int level, outbuf *ob)
{
    const comblk &b = comtbl[index];
    bool used = false;
    const symbol *prev = nullptr;
    // Runs of members with the same declaration share one type prefix: for two INTEGER members
    // followed by a REAL one, the first two become one declaration and the third starts a new one.
    // Each declaration is closed only when the next one starts or the list ends, so decl_end
    // receives the member whose comment belongs there.
    for (const symbol *m = b.members; m; prev = m, m = sym_data(m)->cnext) {
        used |= (m->flags & SF_USED) != 0;
        if (prev && same_declaration(prev, m)) {
            decl_separator(prev, level >= 0, ob);
        } else {
            if (prev) decl_end(prev, ";", ob);
            declaration_start(m, level, ob);
        }
        member_declarator(b, m, ob);
    }
    // An empty member chain writes nothing at all.
    if (prev) decl_end(prev, ";", ob);
    // The bytes an EQUIVALENCE set adds past the last member become a trailing char array. This is
    // only written when the members sit inside a structure.
    if (b.eqv_growth > 0 && !external_members()) {
        at_level(level, ob);
        ob_puts(strf("char _eqvext[%ld];\n", b.eqv_growth).c_str(), ob);
    }
    // The warning is given when no member carries SF_USED.
    if (!used) {
        const symbol *routine = entry_symbol(0);
        warn2f("common /%s/ was not used in function %s()", b.label, routine ? routine->name : "");
    }
}

void gencomstruct(int index, bool tagged, int level, outbuf *ob)
{
    ob_puts("struct ", ob);
    if (tagged) ob_puts(strf("t_%s ", comtbl[index].label).c_str(), ob);
    ob_puts("{\n", ob);
    gencommbrs(index, level + 1, ob);
    // Only a tagged file-scope structure gets a pad point, so that padding up to the block's
    // largest size can be inserted there at the end of the run.
    if (tagged && level < 0) note_pad_point(index, ob, level_indentation(level + 1));
    at_level(level + 1, ob);
    // The declarator after the closing brace (the object's name or a pointer) is left to the
    // caller.
    ob_puts("}\t", ob);
}

// A local name spelled like the block's label hides the block in C.
static void label_conflict(const comblk &b)
{
    if (lookup(b.label)) warn1f("common /%s/ conflicts w/local name - use com=u option", b.label);
}

static bool used_in(const comblk &b, int incl) { return (b.flags & CM_USED) && b.incl_index == incl; }

static void declare_block(int index, bool main_routine, outbuf *ob)
{
    const comblk &b = comtbl[index];
    if (external_members()) {
        gencommbrs(index, -1, ob);
        return;
    }
    label_conflict(b);
    // Under -COM=i only the main routine defines the pointer P<label>; every other routine
    // declares it extern.
    if (opt_on(OPT_COM, 'i')) {
        if (!main_routine) ob_puts("extern ", ob);
        gencomstruct(index, true, -1, ob);
        ob_puts(strf("*P%s;\n", b.label).c_str(), ob);
        return;
    }
    if (opt_on(OPT_COM, 'e')) ob_puts("EXTERN ", ob);
    gencomstruct(index, true, -1, ob);
    ob_puts(strf("%s;\n", b.label).c_str(), ob);
}

void gencomdecls(bool main_routine, int incl, outbuf *ob)
{
    if (!ob) return;
    bool any = false;
    bool verbose = opt_on(OPT_S, 'v');
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        comblk &b = comtbl[i];
        if (!used_in(b, incl)) continue;
        bool declared = b.flags & CM_DECLARED;
        // A block already declared in this file is written again only for the main routine under
        // -COM=i. An undeclared block is skipped under -COM=m when its size differs, because
        // projexts.h gives such blocks their storage.
        bool selected = (declared && main_routine && opt_on(OPT_COM, 'i')) ||
                        (!declared && !(opt_on(OPT_COM, 'm') && (b.flags & CM_DIFF)));
        if (!selected) continue;
        if (!any && verbose) ob_puts("/*COMMON translations*/\n", ob);
        any = true;
        declare_block(i, main_routine, ob);
        // Setting CM_DECLARED keeps later routines of the same file from declaring the block
        // again.
        b.flags |= CM_DECLARED;
    }
    if (!any) return;
    if (verbose) ob_puts("/*end of COMMON translations*/", ob);
    ob_putc('\n', ob);
}

static bool own_layout(const comblk &b)
{
    // Such a block is reached through an untagged structure that describes this routine's own
    // layout, cast from the shared storage.
    return (b.flags & CM_CHGFILE) || ((b.flags & CM_DIFF) && opt_on(OPT_COM, 'm'));
}

static bool through_pointer(const comblk &b)
{
    return own_layout(b) || opt_on(OPT_COM, 'p') || opt_on(OPT_COM, 'i');
}

void gencomptrs(bool main_routine, outbuf *ob)
{
    bool any = false;
    bool verbose = opt_on(OPT_S, 'v');
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        const comblk &b = comtbl[i];
        if (!(b.flags & CM_USED) || !through_pointer(b)) continue;
        if (!any && verbose) {
            at_level(0, ob);
            ob_puts("/*pointer COMMON transls*/\n", ob);
        }
        any = true;
        // Under -COM=i the storage is reached through P<label>, which gencomextini sets; otherwise
        // it is the address of the file-scope object.
        std::string ref = opt_on(OPT_COM, 'i') ? strf("P%s", b.label) : strf("&%s", b.label);
        at_level(0, ob);
        if (own_layout(b)) {
            gencomstruct(i, false, 0, ob);
            ob_puts(strf("*_%s = (void*)%s;\n", b.label, ref.c_str()).c_str(), ob);
        } else if (main_routine && opt_on(OPT_COM, 'i')) {
            // This pointer is left uninitialised because gencomextini assigns it at the top of the
            // main routine.
            ob_puts(strf("struct t_%s *_%s;\n", b.label, b.label).c_str(), ob);
        } else {
            ob_puts(strf("struct t_%s *_%s = %s;\n", b.label, b.label, ref.c_str()).c_str(), ob);
        }
    }
    if (any && verbose) {
        at_level(0, ob);
        ob_puts("/*end of pointer COMMON transls*/\n", ob);
    }
}

// The main routine's blocks get their storage from gextini: the other routines reach them
// through the pointers P<label> set here, so the main routine must name every block.
void gencomextini(outbuf *ob)
{
    bool verbose = opt_on(OPT_S, 'v');
    if (verbose) {
        at_level(0, ob);
        ob_puts("/*initialize external structure pointers*/\n", ob);
    }
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        const char *l = comtbl[i].label;
        if (!(comtbl[i].flags & CM_USED)) continue;
        at_level(0, ob);
        // Each used block gets storage of the size of its tagged structure, and both the local
        // pointer and the global P<label> receive it.
        ob_puts(strf("_%s = P%s = (void*)gextini(\"%s\",sizeof(struct t_%s));\n", l, l, l, l).c_str(), ob);
        at_level(0, ob);
        // If the allocation fails, the generated code prints the block's name and exits with -1.
        ob_puts(strf("if( P%s==NULL ){\n", l).c_str(), ob);
        at_level(1, ob);
        ob_puts(strf("printf(\"failed to initialize external structure %s - exiting\");\n", l).c_str(), ob);
        at_level(1, ob);
        ob_puts("exit( -1 );\n", ob);
        at_level(1, ob);
        ob_puts("}\n", ob);
    }
    if (verbose) {
        at_level(0, ob);
        ob_puts("/*finished init. of external structure pointers*/\n", ob);
    }
}
