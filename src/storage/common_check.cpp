// src/storage/common_check.cpp - what a routine's blocks are compared by: their layout signature,
// their FORTRAN size and the size of their C structure, with the warnings when a block changes
// within a file, a run or a project; and the text that reaches a member from C.
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

static bool beware_shown;  // the C-linking warning comes once per run

int32_t comsig(const symbol *members)
{
    uint32_t sig = 0;
    uint32_t k = 1;
    for (const symbol *m = members; m; m = sym_data(m)->cnext, k++)
        sig += k * sym_hash(m->name, SYM_BUCKETS) * m->type;
    return (int32_t)sig;
}

// The alignment a C compiler may give a member: its element size (the part size of a COMPLEX)
// up to 16, as a power of two. No ABI aligns more, so offsets computed with it are upper bounds.
static long member_alignment(const symbol *m)
{
    long size = m->type == F_CHAR ? 1 : typ_size(m->type);
    if (typ_is_cplx(m->type)) size /= 2;
    long align = 1;
    while (align * 2 <= size && align < 16) align *= 2;
    return align;
}

static long round_up(long n, long to) { return (n + to - 1) / to * to; }

// Members settled: shape, type; the block's FORTRAN size and the size of its C structure.
static void settle_members(comblk &b, long &size, long &layout)
{
    size = 0;
    layout = 0;
    long widest = 1;
    for (symbol *m = b.members; m; m = sym_data(m)->cnext) {
        if (m->cls == CL_DATA) m->cls = CL_VAR;
        if (!m->type) implicit_type(m);
        long bytes = storage_bytes(m);
        long align = member_alignment(m);
        size += bytes;
        layout = round_up(layout, align) + bytes;
        if (align > widest) widest = align;
        if (sym_data(m)->oflags & OF_DATAINIT) b.flags |= CM_INIT;
    }
    layout = round_up(layout, widest);
}

static void report_size(const comblk &b, long size, long other)
{
    warn1f("common /%s/ size differs with prior use, %ld vs. %ld", b.label, size, other);
    if (opt_on(OPT_COM, 'm') || beware_shown) return;
    warn1("*Beware of C linking & runtime errors w/diff. common sizes*");
    beware_shown = true;
}

// Steps 3 to 11 of the check for one block used by the routine.
static void check_block(int index)
{
    comblk &b = comtbl[index];
    long size, layout;
    settle_members(b, size, layout);
    b.eqv_growth = equiv_common_growth(index);
    size += b.eqv_growth;
    layout += b.eqv_growth;
    if (layout > b.layout_max) b.layout_max = layout;
    int32_t sig = comsig(b.members);
    if (b.sig_first == 0) {
        b.sig_first = sig;
        b.size_first = size;
        if (b.size_max <= 0) b.size_max = size;
    }
    if (!(b.flags & CM_DECLARED)) {
        b.size_file = size;
        b.layout_file = layout;
        b.sig_file = sig;
    }
    if (sig != b.sig_file) {
        b.flags |= CM_CHGFILE;
        warn2f("common /%s/ changed relative to first use in file", b.label);
    }
    if (sig != b.sig_first) {
        b.flags |= CM_CHGRUN;
        warn2f("common /%s/ changed relative to first usage", b.label);
    }
    bool differs = true;
    long other = 0;
    if (size != b.size_file) {
        b.flags |= CM_CHGFILE | CM_DIFF;
        other = b.size_file;
    } else if (b.size_file != b.size_first) {
        b.flags |= CM_DIFF;
        other = b.size_first;
    } else {
        differs = false;
    }
    if (size > b.size_max) {
        other = b.size_max;
        b.size_max = size;
        b.flags |= CM_DIFF;
        differs = true;
    }
    if (differs) report_size(b, size, other);
    bool external = opt_on(OPT_COM, 'x') || opt_on(OPT_COM, 'l');
    if (external && (b.flags & (CM_CHGFILE | CM_CHGRUN | CM_DIFF)))
        warn1f("common /%s/ changed, simple external transl. will fail", b.label);
    if (opt_on(OPT_COM, 'n')) b.flags |= CM_CHGFILE;
}

void comchk()
{
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++)
        if (comtbl[i].flags & CM_USED) check_block(i);
}

const char *comref(int index)
{
    static std::string text;
    const comblk &b = comtbl[index];
    if (opt_on(OPT_COM, 'x')) text.clear();
    else if (opt_on(OPT_COM, 'l')) text = std::string(b.label) + "_";
    else if ((b.flags & CM_CHGFILE) || opt_on(OPT_COM, 'p') || opt_on(OPT_COM, 'i') ||
             ((b.flags & CM_DIFF) && opt_on(OPT_COM, 'm')))
        text = std::string("_") + b.label + "->";
    else text = std::string(b.label) + ".";
    return text.c_str();
}

const char *common_prefix(const symbol *s) { return comref(sym_data(s)->common); }
