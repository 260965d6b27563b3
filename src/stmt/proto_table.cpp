// src/stmt/proto_table.cpp - the run-wide prototype table: 127 buckets keyed by procedure name.
#include <algorithm>
#include <memory>
#include <new>

#include "diag/diag.h"
#include "stmt/prototypes.h"
#include "symbols/symbol.h"

prototype_state protos;

// Each bucket owns its records through unique_ptr, so clearing a bucket frees them; a name always
// lands in one of PROTO_BUCKETS (127) buckets by sym_hash.
static std::vector<std::unique_ptr<prototype>> buckets[PROTO_BUCKETS];

prototype *proto_lookup(const char *name)
{
    // The std::string is compared with the C string by content; the first record of that name in
    // its bucket is returned.
    for (auto &p : buckets[sym_hash(name, PROTO_BUCKETS)])
        if (p->name == name) return p.get();
    return nullptr;
}

prototype *proto_enter(const char *name)
{
    auto &bucket = buckets[sym_hash(name, PROTO_BUCKETS)];
    // No existing record is looked for here, so callers such as proto_use look the name up first.
    prototype *p = new (std::nothrow) prototype;
    if (!p) memory_error(std::string("prototype ") + name);
    p->name = name;
    bucket.emplace_back(p);
    return p;
}

std::vector<prototype *> proto_sorted()
{
    std::vector<prototype *> all;
    for (auto &bucket : buckets)
        for (auto &p : bucket) all.push_back(p.get());
    std::sort(all.begin(), all.end(), [](const prototype *a, const prototype *b) { return a->name < b->name; });
    return all;
}

void reset_prototypes()
{
    for (auto &bucket : buckets) bucket.clear();
    // Clearing the buckets alone would leave the file list and the unprototyped counts of the
    // previous run.
    protos = prototype_state{};
}
