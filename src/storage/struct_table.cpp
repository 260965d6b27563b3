// src/storage/struct_table.cpp - the file's structure table: entries, member nodes and their
// symbol views, signatures, sizes, C names, and the per-routine and per-file resets.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <strings.h>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/structures.h"
#include "symbols/arrays.h"

// Entry 0 is never filled, so index 0 can mean "no structure" in struct_lookup, stindex and
// msindex.
structent structtbl[MAX_STRUCTS + 1];
int nstructs;

int struct_lookup(const char *name)
{
    // The search is linear and the name must match exactly. Unnamed nested structures are skipped.
    for (int i = 1; i <= nstructs; i++)
        if (structtbl[i].sname && strcmp(structtbl[i].sname, name) == 0) return i;
    return 0;
}

int new_structure(const char *name, uint8_t flags)
{
    if (nstructs >= MAX_STRUCTS) limit_error("structures");
    structent &e = structtbl[++nstructs];
    // Clears a slot that may hold values from before a file reset.
    e = structent{};
    e.sname = name ? dup_text(name) : nullptr;
    e.sflags = flags;
    return nstructs;
}

uint32_t struct_sig(const member *list)
{
    uint32_t sig = 0, k = 1;
    // Each name's hash is weighted by its 1-based position, so members A, B give h(A)+2·h(B).
    // Reordering the names therefore usually changes the signature, while member types play no
    // part in it.
    for (const member *m = list; m; m = m->mnext, k++) sig += k * sym_hash(m->view->name, SYM_BUCKETS);
    return sig;
}

long struct_members_size(const member *list)
{
    long size = 0;
    // No alignment padding is added.
    for (const member *m = list; m; m = m->mnext) size += m->msize;
    return size;
}

bool has_inits(const member *list)
{
    for (const member *m = list; m; m = m->mnext) {
        if (m->minit) return true;
        // The search descends into UNION alternatives and MAP members, and counts a record member
        // whose structure has ST_INIT.
        if ((m->mflags & (MF_UNION | MF_MAP)) && has_inits(m->malts)) return true;
        if (m->msindex && (structtbl[m->msindex].sflags & ST_INIT)) return true;
    }
    return false;
}

static bool members_reach_open(const member *list)
{
    for (const member *m = list; m; m = m->mnext) {
        if ((m->mflags & (MF_UNION | MF_MAP)) && members_reach_open(m->malts)) return true;
        if (m->msindex && reaches_open_struct(m->msindex)) return true;
    }
    return false;
}

bool reaches_open_struct(int sindex)
{
    const structent &e = structtbl[sindex];
    // Recurses through record members, including those inside UNIONs and MAPs.
    return (e.sflags & ST_OPEN) || members_reach_open(e.smembers);
}

static const structent *entry_of(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // Null when the symbol has no data object or its structure index is 0.
    return d && d->stindex ? &structtbl[d->stindex] : nullptr;
}

const char *struct_cname(const symbol *s)
{
    const structent *e = entry_of(s);
    if (!e) return "?struct?";
    // The second C name is used only for a derived type that changed.
    if ((e->sflags & ST_DERIVED) && (e->sflags & ST_CHANGED) && e->scname) return e->scname;
    return e->sname ? e->sname : "?struct?";
}

long struct_size(const symbol *s)
{
    const structent *e = entry_of(s);
    return e ? e->ssize : 0;
}

// A member's view: a data-object symbol outside the routine's table.
static symbol *new_view(const char *name)
{
    size_t n = strlen(name);
    // One zeroed block holds the symbol followed by its name, so a single free releases both. The
    // view is never entered in the routine's table.
    symbol *s = (symbol *)calloc(1, sizeof(symbol) + n + 1);
    if (!s) memory_error(name);
    s->name = (char *)(s + 1);
    memcpy(s->name, name, n + 1);
    s->cls = CL_DATA;
    s->obj = new_dataobj();
    return s;
}

static bool vax_operator_name(const char *name)
{
    static const char *const words[] = {"true", "false", "gt", "ge", "lt", "le", "eq", "ne",
                                        "not", "and", "or", "eqv", "neqv", "xor"};
    for (const char *w : words)
        if (strcasecmp(w, name) == 0) return true;
    return false;
}

member *new_member(const char *name, member **list)
{
    member **link = list;
    // The walk ends on the tail link, so new members append in declaration order, which struct_sig
    // depends on. The duplicate check is case-sensitive.
    for (; *link; link = &(*link)->mnext)
        if (strcmp((*link)->view->name, name) == 0) error("field name previously used");
    // Operator words such as eq or and are refused as field names unless option FX '9' is on.
    if (!opt_on(OPT_FX, '9') && vax_operator_name(name)) error("illegal VAX structure field name");
    // The unique_ptr frees the node if new_view throws before the node is linked.
    std::unique_ptr<member> m(new (std::nothrow) member{});
    if (!m) memory_error(name);
    m->view = new_view(name);
    *link = m.release();
    return *link;
}

static void free_members(member *m)
{
    while (m) {
        member *next = m->mnext;
        // UNION and MAP alternatives are freed first. Then come the view's data object, C name,
        // comment and block, then the node's comments.
        free_members(m->malts);
        drop_dataobj(m->view);
        free(m->view->cname);
        free(m->view->cmt);
        free(m->view);
        free(m->mcmts);
        delete m;
        m = next;
    }
}

member_list::~member_list() { free_members(head); }

member *member_list::release()
{
    member *m = head;
    // After release the list no longer owns the members, so its destructor frees nothing.
    head = nullptr;
    return m;
}


void struct_reset_routine()
{
    for (int i = 1; i <= nstructs; i++) {
        structent &e = structtbl[i];
        free_members(e.smembers);
        e.smembers = nullptr;
        free(e.scmts);
        e.scmts = nullptr;
        // Names, second C names, signatures and sizes outlive the routine, so a later routine can
        // compare definitions. ST_DERIVED, ST_INIT and ST_DECLARED also stay.
        e.sflags &= (uint8_t) ~(ST_CHANGED | ST_DEFINED | ST_USED | ST_OPEN);
    }
}

void struct_reset_file()
{
    // Frees the members first, then the names, and empties the table.
    struct_reset_routine();
    for (int i = 1; i <= nstructs; i++) {
        free(structtbl[i].sname);
        free(structtbl[i].scname);
        structtbl[i] = structent{};
    }
    nstructs = 0;
}

void structures_install()
{
    // Routes the expression module's member hooks to this module's path parser, length and C
    // writer.
    xlink.parse_member = member_path;
    xlink.member_len = mem_chrlen;
    xlink.write_member = recref;
}
