// src/stmt/pending_handlers.cpp - stand-ins for the handlers of modules not built yet: each stops
// its statement with a clear error.
#include "stmt/pending_handlers.h"

#include "stmt/routine.h"

void stmt_interface() { not_yet_translated("INTERFACE"); }
