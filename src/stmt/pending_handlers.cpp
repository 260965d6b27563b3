// src/stmt/pending_handlers.cpp - stand-ins for the handlers of modules not built yet: each stops
// its statement with a clear error.
#include "stmt/pending_handlers.h"

#include "stmt/routine.h"

void structure_stmt() { not_yet_translated("STRUCTURE"); }
void record_stmt() { not_yet_translated("RECORD"); }
void derived_type_stmt() { not_yet_translated("TYPE"); }
void namelist_stmt() { not_yet_translated("NAMELIST"); }
