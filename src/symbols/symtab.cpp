// src/symbols/symtab.cpp - the routine's symbol table: hash buckets, routine list, entering,
// looking up, removing and resetting names.
#include "symbols/symbol.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/arrays.h"

symbol *symbols[MAX_SYMBOLS];
int nsymbols;
int shroud_counter;
// Each chain is newest first because enter pushes at its head, so find returns the latest of two
// equal names and a re-entered name shadows the older one until it is removed.
static symbol *buckets[SYM_BUCKETS];

static unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// Names are significant to MAX_NAMELEN characters.
static size_t key_length(const char *name)
{
    size_t n = strlen(name);
    return n > (size_t)MAX_NAMELEN ? MAX_NAMELEN : n;
}

// Letters are summed lower-cased, so spellings that differ only in case land in one bucket and
// lookup_nocase needs to search just that bucket, e.g. "Ab" and "aB" both sum to 97+98=195.
static unsigned hash_prefix(const char *name, size_t n, unsigned modulus)
{
    unsigned sum = 0;
    for (size_t i = 0; i < n; i++) sum += lower((unsigned char)name[i]);
    return sum % modulus;
}

unsigned sym_hash(const char *name, unsigned modulus) { return hash_prefix(name, strlen(name), modulus); }

static bool same_nocase(const char *a, const char *b, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (lower((unsigned char)a[i]) != lower((unsigned char)b[i])) return false;
    return true;
}

static symbol *find(const char *name, bool nocase)
{
    if (!name) return nullptr;
    // Cutting to MAX_NAMELEN lets a longer spelling find the entry that enter stored cut.
    size_t n = key_length(name);
    for (symbol *s = buckets[hash_prefix(name, n, SYM_BUCKETS)]; s; s = s->next) {
        // The length test comes first so that a stored name which is only a prefix of the key
        // never matches.
        if (strlen(s->name) != n) continue;
        if (nocase ? same_nocase(s->name, name, n) : memcmp(s->name, name, n) == 0) return s;
    }
    return nullptr;
}

symbol *lookup(const char *name) { return find(name, false); }
symbol *lookup_nocase(const char *name) { return find(name, true); }

symbol *enter(const char *name)
{
    size_t n = strlen(name);
    // A name of exactly MAX_NAMELEN characters warns but is not shortened.
    if (n >= (size_t)MAX_NAMELEN) {
        warn2("name too big");
        n = MAX_NAMELEN;
    }
    std::string key(name, n);
    // Only a spelling that differs in case draws the warning: a name entered again on purpose
    // (statement-function dummies shadow variables) is no case clash.
    if (opt_on(OPT_FX, 'g') && !lookup(key.c_str()))
        if (symbol *other = lookup_nocase(key.c_str()))
            warn1f("name %s also found as %s w/case sensitive option On", key.c_str(), other->name);
    // This test runs before allocating, so slots 1..MAX_SYMBOLS-1 can be filled and slot 0 stays
    // empty.
    if (nsymbols + 1 >= MAX_SYMBOLS) limit_error_at("too many names (declarations) in this routine");

    // The name text sits right behind the fields in this one block, so free(s) releases both and
    // name must never be freed on its own.
    symbol *s = (symbol *)malloc(sizeof(symbol) + n + 1);
    if (!s) memory_error_quoted_at(key);
    *s = symbol{};
    s->name = (char *)(s + 1);
    memcpy(s->name, key.c_str(), n + 1);
    s->flags = SF_DECL | (opt_on(OPT_STR, 'f') ? SF_FIXSTR : 0);

    unsigned b = hash_prefix(s->name, n, SYM_BUCKETS);
    s->next = buckets[b];
    buckets[b] = s;
    symbols[++nsymbols] = s;
    return s;
}

dataobj *new_dataobj()
{
    dataobj *d = new (std::nothrow) dataobj;
    if (!d) memory_error("variable/array structure");
    return d;
}

symbol *enter_data(const char *name)
{
    symbol *s = enter(name);
    s->obj = new_dataobj();
    return s;
}

void set_cname(symbol *s, const char *text)
{
    free(s->cname);
    s->cname = dup_text(text);
}

// Frees an entry with the records it owns. Only data objects own their record here; the
// records of other classes belong to the tables that made them.
void drop_dataobj(symbol *s)
{
    if (dataobj *d = sym_data(s)) {
        free_dims(d->dims);
        delete d;
        s->obj = nullptr;
    }
}

static void free_symbol(symbol *s)
{
    drop_dataobj(s);
    free(s->cname);
    free(s->cmt);
    free(s);
}

void remove_symbol(const char *name)
{
    symbol *s = lookup(name);
    if (!s) return;
    // The slot is searched from the newest end; an entry that is in a bucket but not in the
    // routine list is an internal error.
    int slot = nsymbols;
    while (slot > 0 && symbols[slot] != s) slot--;
    if (slot == 0) internal_error("reledecl:tblentry");

    // Stored names are at most MAX_NAMELEN long, so the full-length hash gives the bucket that
    // enter used.
    symbol **link = &buckets[sym_hash(s->name, SYM_BUCKETS)];
    while (*link != s) link = &(*link)->next;
    *link = s->next;
    // Moving slots slot+1..nsymbols down one keeps creation order, which the C-writing walks rely
    // on.
    memmove(&symbols[slot], &symbols[slot + 1], (nsymbols - slot) * sizeof symbols[0]);
    symbols[nsymbols--] = nullptr;
    free_symbol(s);
}

void reset()
{
    for (; nsymbols > 0; nsymbols--) {
        free_symbol(symbols[nsymbols]);
        symbols[nsymbols] = nullptr;
    }
    for (symbol *&b : buckets) b = nullptr;
    shroud_counter = 0;
}
