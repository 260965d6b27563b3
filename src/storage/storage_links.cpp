// src/storage/storage_links.cpp - the stand-ins of the links from storage to later modules.
#include "storage/storage_links.h"

#include "diag/diag.h"

[[noreturn]] static void missing(const char *what) { internal_error(std::string("storage link: ") + what); }

static void assign_stub(const xnode *, outbuf *) { missing("assignment writer"); }
static xnode *do_control_stub() { missing("DO control"); }
static void do_head_stub(xnode *, bool, int, outbuf *) { missing("DO head"); }
static void do_pop_stub() { missing("DO stack"); }

// Constant-initialised, so that the links may be installed during static initialisation.
storage_links slink = {assign_stub, do_control_stub, do_head_stub, do_pop_stub};
