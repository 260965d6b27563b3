// src/pp/macro_table.cpp - the macro table and the metacommand variables: 251 buckets each,
// names compared without regard to case, newest entry first in its bucket.
#include <cstdlib>
#include <strings.h>

#include "output/outbuf.h"
#include "pp/macro.h"
#include "pp/pp_internal.h"

struct meta_var {
    char *name;      // owned
    long value;
    meta_var *next;
};

static macro *macros[MACRO_BUCKETS];
static meta_var *meta_vars[MACRO_BUCKETS];

// Sum of the character codes, upper-case letters counted as lower case, modulo 251.
static int bucket(const char *name) {
    // The unsigned sum wraps instead of overflowing on long names. Folding A-Z to lower case puts
    // "AB" and "ab" in one bucket, which the case-blind strcasecmp lookups need. Both sum to 97+98
    // = 195, which is below 251, so both land in bucket 195.
    unsigned sum = 0;
    for (const unsigned char *s = (const unsigned char *)name; *s; ++s)
        sum += (*s >= 'A' && *s <= 'Z') ? *s + 32 : *s;
    return (int)(sum % MACRO_BUCKETS);
}

macro *find_macro(const char *name) {
    for (macro *m = macros[bucket(name)]; m; m = m->next)
        if (strcasecmp(m->mac_name, name) == 0) return m;
    return nullptr;
}

macro *create_macro(const char *name) {
    // A redefinition keeps the existing node and its place in the chain, so pointers from earlier
    // find_macro calls stay valid. Only the body and argument count are cleared.
    if (macro *m = find_macro(name)) {
        free(m->mac_body);
        m->mac_body = nullptr;
        m->mac_nargs = 0;
        return m;
    }
    macro *m = new macro;
    m->mac_name = dup_text(name);
    int b = bucket(name);
    // The new node becomes the bucket's head.
    m->next = macros[b];
    macros[b] = m;
    return m;
}

// The body is stored as a heap copy made by dup_text. An empty body is stored as null, and
// macro_value turns that back into "".
void set_macro_body(macro *m, const std::string &body, int nargs) {
    free(m->mac_body);
    m->mac_body = body.empty() ? nullptr : dup_text(body.c_str());
    m->mac_nargs = nargs;
}

void define_macro(const char *name, const char *body) {
    // A null body counts as empty, so the name still becomes defined, with no body and no
    // arguments.
    set_macro_body(create_macro(name), body ? body : "", 0);
}

// Null means undefined, while a defined macro with no body gives "". That lets callers such as
// load_option_macros tell a bare definition from none.
const char *macro_value(const char *name) {
    macro *m = find_macro(name);
    if (!m) return nullptr;
    return m->mac_body ? m->mac_body : "";
}

static void free_macro(macro *m) {
    free(m->mac_name);
    free(m->mac_body);
    delete m;
}

void undefine_macro(const char *name) {
    // Walking a pointer to the link makes unlinking the head and unlinking an inner node the same
    // step. Only the first match is removed, and it is the only one, because create_macro reuses
    // an existing node instead of adding a second.
    for (macro **p = &macros[bucket(name)]; *p; p = &(*p)->next) {
        if (strcasecmp((*p)->mac_name, name) == 0) {
            macro *m = *p;
            *p = m->next;
            free_macro(m);
            return;
        }
    }
}

// ---- metacommand variables ----

static meta_var **meta_slot(const char *name) {
    // Returns the link that points at the matching node, or else the chain's final null link, so a
    // caller can both test and unlink through it.
    meta_var **p = &meta_vars[bucket(name)];
    while (*p && strcasecmp((*p)->name, name) != 0) p = &(*p)->next;
    return p;
}

// value may be null for a bare existence test, as defined() uses it.
bool find_meta_var(const char *name, long *value) {
    meta_var *v = *meta_slot(name);
    if (v && value) *value = v->value;
    return v != nullptr;
}

void set_meta_var(const char *name, long value) {
    meta_var **p = meta_slot(name);
    if (!*p) {
        int b = bucket(name);
        // The slot from meta_slot was the chain's end, so p is moved to the new head node before
        // the value is stored.
        meta_vars[b] = new meta_var{dup_text(name), 0, meta_vars[b]};
        p = &meta_vars[b];
    }
    (*p)->value = value;
}

void remove_meta_var(const char *name) {
    meta_var **p = meta_slot(name);
    if (!*p) return;
    meta_var *v = *p;
    *p = v->next;
    free(v->name);
    delete v;
}

// Frees every macro and every variable, leaving all buckets empty as at start-up.
void reset_macro_tables() {
    for (int b = 0; b < MACRO_BUCKETS; ++b) {
        while (macro *m = macros[b]) {
            macros[b] = m->next;
            free_macro(m);
        }
        while (meta_var *v = meta_vars[b]) {
            meta_vars[b] = v->next;
            free(v->name);
            delete v;
        }
    }
}
