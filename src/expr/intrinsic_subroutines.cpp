// src/expr/intrinsic_subroutines.cpp - the intrinsic subroutines that a CALL reaches in the
// run-time library (DATE_AND_TIME, CPU_TIME, MVBITS, GETARG, ...): their library names and
// the argument lists completed for the arguments left out.
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "expr/xtree.h"
#include "options/options.h"
#include "options/settings.h"

namespace {

// params: one letter per argument, c CHARACTER (address and length), p by address; upper
// case when it must be given. milspec: a bit subroutine, known with -FX=m.
constexpr intr_subroutine subroutine_rows[] = {
    {"date_and_time", "kv_date_and_time", nullptr, "cccp", false},
    {"cpu_time", "kv_cpu_time", "kv_cpu_time8", "P", false},
    {"system_clock", "kv_system_clock", nullptr, "ppp", false},
    {"mvbits", "kv_mvbits", nullptr, "PPPPP", true},
    {"getarg", "kv_getarg", nullptr, "PC", false},
    {"getenv", "kv_getenv", nullptr, "CC", false},
    {"system", "kv_system", nullptr, "Cp", false},
    {"srand", "kv_srand", nullptr, "P", false},
    {"flush", "kv_flush", nullptr, "p", false},
    {"exit", "kv_exit", nullptr, "p", false},
    {"etime", "kv_etime_sub", nullptr, "PP", false},
    {"dtime", "kv_dtime_sub", nullptr, "PP", false},
    {"fdate", "kv_fdate", nullptr, "C", false},
    {"ctime", "kv_ctime", nullptr, "PC", false},
    {"ltime", "kv_ltime", nullptr, "PP", false},
    {"gmtime", "kv_gmtime", nullptr, "PP", false},
    {"idate", "kv_idate", nullptr, "P", false},
    {"itime", "kv_itime", nullptr, "P", false},
    {"hostnm", "kv_hostnm", nullptr, "Cp", false},
    {"getcwd", "kv_getcwd", nullptr, "Cp", false},
    {"sleep", "kv_sleep", nullptr, "P", false},
    {"chdir", "kv_chdir", nullptr, "Cp", false},
    {"unlink", "kv_unlink", nullptr, "Cp", false},
    {"rename", "kv_rename", nullptr, "CCp", false},
    {"abort", "kv_abort", nullptr, "", false},
};

// Counts the argument cells along the right links, stopping at a null link or an XN_NOARGS node,
// so an empty list counts 0.
int count_cells(const xnode *args)
{
    int n = 0;
    for (; args && args->code != XN_NOARGS; args = args->right) n++;
    return n;
}

// Gives the fewest arguments a call may pass: the run of upper-case letters at the front of
// params, so "PC" gives 2, "Cp" gives 1, and "cccp" or "" give 0.
int required(const char *params)
{
    int n = 0;
    for (; params[n] >= 'A' && params[n] <= 'Z'; n++) {
    }
    return n;
}

const intr_subroutine *row_of(const char *name)
{
    for (const intr_subroutine &r : subroutine_rows)
        if (strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// Only a milspec row, which here is MVBITS alone, can be left out, and only while -FX=m is off.
bool left_out(const intr_subroutine *r) { return r->milspec && !opt_on(OPT_FX, 'm'); }

}  // namespace

// A left-out row is reported as absent, so without -FX=m MVBITS is not found as an intrinsic
// subroutine.
const intr_subroutine *intr_find_subroutine(const char *name)
{
    const intr_subroutine *r = row_of(name);
    return r && !left_out(r) ? r : nullptr;
}

bool intr_subroutine_gated(const char *name)
{
    const intr_subroutine *r = row_of(name);
    return r && left_out(r);
}

void intr_note_gated(const char *name)
{
    char letter = intr_gated_option(name);
    // The function tables are asked first; a subroutine left out by -FX=m falls back to the letter
    // m.
    if (!letter && intr_subroutine_gated(name)) letter = 'm';
    if (!letter) return;
    std::string shown = name;
    // The trailing underscore of a bit generic is dropped, so "ior_" is shown as IOR.
    if (!shown.empty() && shown.back() == '_') shown.pop_back();   // ior_, iand_
    for (char &c : shown) c = (char)toupper((unsigned char)c);
    warn1_needing(shown + " is an intrinsic only with other options: called as an external", shown,
                  strf("-%s=%c", option_table[OPT_FX].opt_name, letter));
}

const char *intr_subroutine_cname(const intr_subroutine *sub, const xnode *args)
{
    // The alternate name is used only when the row has one and the first argument is DOUBLE
    // PRECISION, so CPU_TIME of a REAL*8 calls kv_cpu_time8.
    bool dbl = sub->cname8 && args && args->code != XN_NOARGS && args->left && args->left->type == F_DBL;
    return dbl ? sub->cname8 : sub->cname;
}

// Checks the argument count against params, then appends one cell for each omitted trailing
// argument. A c parameter also gets an XN_ARGVAL cell of integer 0 after it, as its length. For
// DATE_AND_TIME ("cccp") given one argument, cells for two CHARACTER slots and the final p are
// added.
xnode *intr_subroutine_args(const intr_subroutine *sub, xnode *args)
{
    int given = count_cells(args), all = (int)strlen(sub->params);
    if (given < required(sub->params) || given > all)
        error("number of intrinsic subroutine args differs with definition");
    // With no arguments given, args (null or an XN_NOARGS node) is not kept, and the list starts
    // at the first new cell.
    xnode *first = given ? args : nullptr;
    for (int k = given; k < all; k++) {
        xnode *cell = argnode(XN_ARGREF, nullptr);
        if (sub->params[k] == 'c') cell->right = argnode(XN_ARGVAL, digit_leaf(0, F_INT4));
        if (first) lastcell(first)->right = cell;
        else first = cell;
    }
    // For ABORT (empty params) called with no arguments, nothing is built and args comes back
    // unchanged.
    return first ? first : args;
}
