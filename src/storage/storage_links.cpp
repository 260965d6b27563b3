// src/storage/storage_links.cpp - the stand-ins of the links from storage to later modules.
#include "storage/storage_links.h"

#include "diag/diag.h"

static void assign_stub(const xnode *, outbuf *) { internal_error("storage link: assignment writer"); }

// Constant-initialised, so that the links may be installed during static initialisation.
storage_links slink = {assign_stub};
