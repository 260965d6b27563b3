// src/stmt/entry_list.cpp - the entry points of the current routine and their argument lists.
#include <cstdlib>

#include "diag/diag.h"
#include "stmt/units.h"

// Record 0 is kept across routines. Records 1..count-1 are allocated per routine.
unit_entries ue;

static void clear_record(entry_point *ep)
{
    // Only the argument buffer survives the reset, so record 0 reuses it. All other fields return
    // to their defaults.
    symbol **args = ep->args;
    *ep = entry_point{};
    ep->args = args;
}

void reset_entries()
{
    // Starting at 1 frees only the ENTRY records. Record 0 is cleared in place.
    for (int i = 1; i < ue.count; i++) {
        free(ue.ep[i]->args);
        free(ue.ep[i]);
        ue.ep[i] = nullptr;
    }
    if (ue.ep[0]) clear_record(ue.ep[0]);
    ue.count = 0;
    ue.altret = nullptr;
}

// Record 0 lives across routines; every ENTRY gets a fresh one.
static entry_point *record_for(int index)
{
    const char *what = index == 0 ? "allocating space for primary arguments"
                                  : "allocating space for ENTRY arguments";
    // Record 0 is reused when it already exists.
    if (index == 0 && ue.ep[0]) return ue.ep[0];
    entry_point *ep = (entry_point *)calloc(1, sizeof(entry_point));
    symbol **args = ep ? (symbol **)calloc(MAX_ARGS, sizeof(symbol *)) : nullptr;
    // A failure in either allocation frees the record and reports the memory error.
    if (!args) {
        free(ep);
        memory_error(what);
    }
    ep->args = args;
    ue.ep[index] = ep;
    return ep;
}

entry_point *new_entry(symbol *proc)
{
    if (ue.count >= MAX_ENTRIES) limit_error("too many ENTRYs in this routine");
    entry_point *ep = record_for(ue.count);
    ep->proc = proc;
    // The count rises after the record exists, so record_for() indexes by the old count.
    ue.count++;
    return ep;
}

int entry_index(const symbol *proc)
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->proc == proc) return i;
    // -1 means the procedure is none of this routine's entry points.
    return -1;
}

bool routine_has_args()
{
    for (int i = 0; i < ue.count; i++)
        if (ue.ep[i]->count > 0) return true;
    return false;
}
