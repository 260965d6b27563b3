// src/storage/struct_inits.cpp - initializer texts of structures (the static `name_i` objects),
// of unions, zero values, and the constructor function of a derived type.
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/units.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "expr/xtree.h"
#include "storage/structures.h"
#include "symbols/arrays.h"

// This relies on the type codes from F_CHAR to F_DCPLX being contiguous.
static bool data_type(int t) { return t >= F_CHAR && t <= F_DCPLX; }

static const char *zero_of(int type)
{
    if ((type >= F_LOG1 && type <= F_LOG4) || (type >= F_INT1 && type <= F_INT4)) return "0";
    if (type == F_REAL || type == F_DBL || type == F_QUAD) return "0.";
    if (type == F_CPLX || type == F_DCPLX) return "{0.,0.}";
    return "{0}";
}

// Clean C braces every C dimension (a CHARACTER's characters are one); otherwise one pair.
void gen_zeroini(const symbol *v, outbuf *ob)
{
    const dataobj *d = sym_data(v);
    int rank = v->cls == CL_ARRAY && d ? d->ndims : 0;
    // For example, with -CT=c, REAL A(2,3) gives "{{0.}}" and CHARACTER C(5) gives "{{0}}".
    // Without it, either one gives a single pair, and a plain REAL gives "0.".
    int levels = opt_on(OPT_CT, 'c') ? rank + (v->type == F_CHAR) : (rank > 0 || v->type == F_CHAR);
    for (int i = 0; i < levels; i++) ob_putc('{', ob);
    ob_puts(v->type == F_CHAR ? "0" : zero_of(v->type), ob);
    for (int i = 0; i < levels; i++) ob_putc('}', ob);
}

static void values(const member *m, int chrlen, outbuf *ob)
{
    const symbol *v = m->view;
    // Arrays take the whole value list. A scalar takes the first constant in it.
    if (v->cls == CL_ARRAY) gen_datlist(m->minit, v->type, chrlen, ob, v);
    else gen_datval(data_const_of(m->minit->left), v->type, chrlen, ob);
}

static void wrap(outbuf *ob)
{
    // Past column 65, the text goes on in a new line, two spaces deeper than level 0.
    if (ob_column(ob, opts.tab_width) <= 65) return;
    ob_putc('\n', ob);
    struct_level(0, ob);
    ob_puts("  ", ob);
}

// A record member: its structure's values, for an array once per element (one group would give
// only the first element the values).
static void record_values(const member *m, outbuf *ob)
{
    const dataobj *d = sym_data(m->view);
    long n = m->view->cls == CL_ARRAY && d ? d->nelem : 0;
    // A scalar record gets one group. For example, an array of 3 gives "{{...},{...},{...}}".
    if (n <= 0) return gen_strini(m->msindex, ob);
    ob_putc('{', ob);
    for (long k = 0; k < n; k++) {
        if (k) {
            ob_putc(',', ob);
            wrap(ob);
        }
        gen_strini(m->msindex, ob);
    }
    ob_putc('}', ob);
}

void gen_unionini(const member *u, outbuf *ob)
{
    ob_putc('{', ob);
    const member *m = u->malts;
    // Only the first alternative of a union or map is initialised, and a union without
    // alternatives gives "{}".
    if (m) {
        const symbol *v = m->view;
        if (m->mflags & (MF_UNION | MF_MAP)) gen_unionini(m, ob);
        else if (m->msindex) record_values(m, ob);
        else if (data_type(v->type) && m->minit) values(m, v->chrlen, ob);
        else if (data_type(v->type)) gen_zeroini(v, ob);
        else ob_puts("{0}", ob);
    }
    ob_putc('}', ob);
}

void gen_strini(int sindex, outbuf *ob)
{
    ob_putc('{', ob);
    bool first = true;
    for (const member *m = structtbl[sindex].smembers; m; m = m->mnext) {
        // An empty union or map is skipped here, as in write_members, so the values line up with
        // the declared members.
        if ((m->mflags & (MF_UNION | MF_MAP)) && !m->malts) continue;
        if (!first) {
            ob_putc(',', ob);
            wrap(ob);
        }
        first = false;
        const symbol *v = m->view;
        if (m->mflags & (MF_UNION | MF_MAP)) gen_unionini(m, ob);
        else if (m->msindex) record_values(m, ob);
        else if (data_type(v->type) && m->minit) values(m, (m->mflags & MF_FIXSTR) ? -(int)v->chrlen : v->chrlen, ob);
        else if (data_type(v->type)) gen_zeroini(v, ob);
        else ob_puts("{0}", ob);
    }
    ob_putc('}', ob);
}

// ---- Derived-type constructors -------------------------------------------------------------------

static void constructor_param(const member *m, outbuf *ob)
{
    const symbol *v = m->view;
    // Record members are passed as their structure. CHARACTER fields and arrays are passed as
    // pointers, and CHARACTER fields also get an int "_L" length.
    if (m->msindex) ob_puts(strf("struct %s ", structtbl[m->msindex].sname).c_str(), ob);
    else write_decl_type(v->type, DK_ARG, ob);
    bool pointer = v->type == F_CHAR || v->cls == CL_ARRAY;
    ob_puts(strf("%s%s", pointer ? "*" : "", v->name).c_str(), ob);
    if (v->type == F_CHAR) ob_puts(strf(", int %s_L", v->name).c_str(), ob);
}

// constr.c = c: CHARACTER copied and blank-padded, arrays by their bytes.
static void constructor_assign(const member *m, outbuf *ob)
{
    const symbol *v = m->view;
    const char *n = v->name;
    ob_putc('\t', ob);
    if (v->type == F_CHAR && v->cls != CL_ARRAY) {
        // A CHARACTER scalar is blank-filled, and then at most its own length is copied. With a
        // length of 8 and a passed length of 3, 3 characters are copied and 5 blanks remain.
        ob_puts(strf("memset( constr.%s, ' ', %d ); memcpy( constr.%s, %s, %s_L < %d ? %s_L : %d );\n", n,
                     v->chrlen, n, n, n, v->chrlen, n, v->chrlen).c_str(), ob);
    } else if (v->cls == CL_ARRAY || v->type == F_CHAR) {
        // Arrays, CHARACTER arrays included, are copied byte for byte at the member's size.
        ob_puts(strf("memcpy( constr.%s, %s, sizeof(constr.%s) );\n", n, n, n).c_str(), ob);
    } else {
        ob_puts(strf("constr.%s = %s;\n", n, n).c_str(), ob);
    }
}

void gen_dtcons(int sindex, outbuf *ob)
{
    const structent &e = structtbl[sindex];
    const char *n = (e.sflags & ST_CHANGED) && e.scname ? e.scname : e.sname;
    ob_puts(strf(" static struct %s %sC(  /*private constructor*/\n", n, n).c_str(), ob);
    int k = 1;
    for (const member *m = e.smembers; m; m = m->mnext, k++) {
        ob_puts("  ", ob);
        constructor_param(m, ob);
        // Parameters are written three per line. The last one closes the list and opens the body.
        ob_puts(!m->mnext ? " )\n {" : k % 3 == 0 ? ",\n" : ", ", ob);
    }
    // A type without members gets a "void" parameter list.
    if (!e.smembers) ob_puts("  void )\n {", ob);
    ob_puts(strf("\tstruct %s %s;\n", n, "constr").c_str(), ob);
    for (const member *m = e.smembers; m; m = m->mnext) constructor_assign(m, ob);
    ob_puts(strf("\treturn( %s );\n }\n\n", "constr").c_str(), ob);
}
