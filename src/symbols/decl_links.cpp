// src/symbols/decl_links.cpp - the declaration operations of other modules (see decl_links.h):
// stand-ins for those not yet built, each removed from here when its module defines it.
#include "symbols/decl_links.h"

#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"

// Entry points come from the program-unit module's table.
bool in_function() { return rt.unit_kind == SC_FUNCTION; }
int entry_count() { return ue.count; }
symbol *entry_symbol(int i) { return ue.ep[i]->proc; }
symbol *entry_value(int i) { return in_function() ? ue.ep[i]->value : nullptr; }

void attach_decl_comment(symbol *) {}
