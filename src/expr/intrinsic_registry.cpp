// src/expr/intrinsic_registry.cpp - the intrinsic table: the two name tables of generics and
// specifics, record creation, and the registration of the built-in rows at start-up with the
// consistency checks of every generic's list.
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/typestmt.h"

// Each bucket heads a singly linked list chained through hnext; new records are pushed at the
// head, so a lookup returns the most recently added record of a name.
static intr_generic *generics[INTR_BUCKETS];
static intr_specific *specifics[INTR_BUCKETS];

static unsigned bucket(const char *name) { return sym_hash(name, INTR_BUCKETS); }

intr_generic *intr_find_generic(const char *name)
{
    // Names match without regard to case, so "MAX_" and "max_" find the same generic.
    for (intr_generic *g = generics[bucket(name)]; g; g = g->hnext)
        if (strcasecmp(g->name, name) == 0) return g;
    return nullptr;
}

intr_specific *intr_find_specific(const char *name)
{
    for (intr_specific *s = specifics[bucket(name)]; s; s = s->hnext)
        if (s->name && strcasecmp(s->name, name) == 0) return s;
    return nullptr;
}

intr_generic *intr_new_generic(const char *name)
{
    size_t len = strlen(name) + 1;
    // The name is copied into the same block, right after the struct, so freeing the record also
    // frees its name.
    intr_generic *g = (intr_generic *)calloc(1, sizeof(intr_generic) + len);
    if (!g) memory_error(name);
    g->name = (char *)(g + 1);
    memcpy(g->name, name, len);
    unsigned b = bucket(name);
    g->hnext = generics[b];
    generics[b] = g;
    return g;
}

static char *owned_copy(const char *text)
{
    // A null text stays null, so a specific without a name or a C name keeps a null field.
    if (!text) return nullptr;
    char *c = strdup(text);
    if (!c) memory_error_quoted_at(text);
    return c;
}

intr_specific *intr_new_specific(const char *name, const char *cname, int rtype, int atype,
                                 int nargs, bool inln)
{
    intr_specific *s = (intr_specific *)calloc(1, sizeof(intr_specific));
    if (!s) memory_error_at(name ? name : "spf intrinsic entry");
    s->name = owned_copy(name);
    s->cname = owned_copy(cname);
    s->rtype = (uint8_t)rtype;
    s->atype = (uint8_t)atype;
    // Only the low seven bits of the count are kept; for example, 130 & 0x7f gives 2.
    s->nargs = (uint8_t)(nargs & 0x7f);
    s->inln = inln;
    // Only named specifics are hashed; a nameless one is reachable only through its generic's
    // gnext list.
    if (name) {
        unsigned b = bucket(name);
        s->hnext = specifics[b];
        specifics[b] = s;
    }
    return s;
}

void intr_clear()
{
    // Generics are freed first, together with the nameless specifics on their lists; named
    // specifics are freed once, from the buckets, by the second loop.
    for (intr_generic *&head : generics)
        while (intr_generic *g = head) {
            head = g->hnext;
            for (intr_specific *s = g->first, *next; s; s = next) {
                next = s->gnext;
                if (!s->name) {   // nameless records are reachable only from here
                    free(s->cname);
                    free(s);
                }
            }
            free(g);
        }
    for (intr_specific *&head : specifics)
        while (intr_specific *s = head) {
            head = s->hnext;
            free(s->name);
            free(s->cname);
            free(s);
        }
}

// ---- Registration of the built-in rows ---------------------------------------------------------

static bool bits64() { return opt_on(OPT_FX, '8') || opts.vendor == VND_CRAY; }

// The first specific of a generic and a new one must agree on the count and the inline flag.
static bool agrees(const intr_generic *g, const intr_specific *s)
{
    // The new specific is compared only with the current head of the list, which is the specific
    // registered just before it.
    const intr_specific *f = g->first;
    bool ok = true;
    bool counts = f->nargs == s->nargs || (f->nargs == IN_ONE_OR_TWO && s->nargs == 1) ||
                  (f->nargs == 1 && s->nargs == IN_ONE_OR_TWO);
    if (!counts) {
        notice_warning(strf("intrinsic init: differing no. args (generic:%s)", g->name));
        ok = false;
    }
    if (f->inln != s->inln) {
        notice_warning(strf("intrinsic init: different inline status (generic:%s)", g->name));
        ok = false;
    }
    return ok;
}

// One row; false when it is faulty (its messages are shown).
static bool register_row(const intr_row &r)
{
    bool ok = true;
    intr_generic *g = nullptr;
    if (r.generic && !(g = intr_find_generic(r.generic))) g = intr_new_generic(r.generic);
    int rtype = r.rtype;
    // Under bits64(), a LOGICAL result becomes F_LOG8 and any other result type is widened.
    if (bits64()) rtype = typ_is_log(rtype) ? F_LOG8 : typ_widen(rtype);
    int atype = r.atype;
    if (r.name) {
        if (intr_find_specific(r.name)) {
            notice_warning(strf("intrinsic init: spfname (%s) used", r.name));
            ok = false;
        }
        // A named specific always has its argument type widened; a nameless one is widened only
        // under bits64().
        atype = typ_widen(atype);
    } else {
        if (bits64()) atype = typ_widen(atype);
        // A nameless row needs both a generic and a C name; without them it is still created but
        // counts as faulty.
        if (!r.generic || !r.cname) ok = false;
    }
    intr_specific *s = intr_new_specific(r.name, r.cname, rtype, atype, r.nargs, r.inln);
    if (!g) return ok;
    // The check runs before the push, so it compares against the previous head rather than the new
    // record itself.
    if (g->first && !agrees(g, s)) ok = false;
    s->gnext = g->first;
    g->first = s;
    return ok;
}

// The generics of a yielding section that give way: each with a name (its own or a specific's)
// that the table held before the section.
static std::set<std::string> yielded_generics(const intr_section &sec)
{
    // This runs before any row of the section is registered, so only names that existed before the
    // section make a generic yield.
    std::set<std::string> names;
    for (size_t k = 0; k < sec.count; k++) {
        const intr_row &r = sec.rows[k];
        bool taken = (r.generic && intr_find_generic(r.generic)) || (r.name && intr_find_specific(r.name));
        if (taken) names.insert(r.generic ? r.generic : r.name);
    }
    return names;
}

void intr_init()
{
    intr_section sections[INTR_MAX_SECTIONS];
    int n = intr_sections(sections);
    bool ok = true;
    for (int i = 0; i < n; i++) {
        std::set<std::string> yielded;
        if (sections[i].yields) yielded = yielded_generics(sections[i]);
        for (size_t k = 0; k < sections[i].count; k++) {
            const intr_row &r = sections[i].rows[k];
            // The key is the generic's name, or the specific's name for a row without a generic.
            // register_row runs before the && so that every row is registered and reports its
            // messages even after an earlier failure.
            if (!yielded.count(r.generic ? r.generic : r.name)) ok = register_row(r) && ok;
        }
    }
    // The error is raised once, after every section has been processed, so all warnings are shown
    // first.
    if (!ok) ini_error("intrinsic init: table error");
}
