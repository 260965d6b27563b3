// src/io/io_links.cpp - stand-ins for the operations of modules not built yet (see io_links.h):
// NAMELIST transfers. Each goes when its module defines the operation.
#include "diag/diag.h"
#include "io/io.h"
#include "io/io_links.h"

// ---- NAMELIST ------------------------------------------------------------------------------

int io_nl_lookup(const char *) { return -1; }
void io_nl_readwrt(const io_ctl &, xnode *, bool, outbuf *) { error("NAMELIST transfers not yet translated"); }
