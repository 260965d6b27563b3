// src/symbols/decl_links.cpp - stand-ins for the declaration operations of modules not yet built
// (see decl_links.h); each is removed from here when its module defines it.
#include "symbols/decl_links.h"

#include "diag/diag.h"
#include "input/token.h"

[[noreturn]] static void not_yet(const char *what) { error(strf("%s not yet translated", what)); }

void free_dims(dimrec *) {}
bool read_dims(symbol *, int mode)
{
    if (mode == 0 && peek_token() != '(') return false;
    not_yet("dimension list");
}
void pointer_attr(symbol *) { not_yet("POINTER attribute"); }
void target_attr(symbol *) { not_yet("TARGET attribute"); }

const char *common_prefix(const symbol *) { return ""; }

int entry_count() { return 0; }
symbol *entry_symbol(int) { return nullptr; }
symbol *entry_value(int) { return nullptr; }
bool in_function() { return false; }

void param90_list(int, uint16_t, xnode *) { not_yet("Fortran 90 PARAMETER list"); }
void save_name(symbol *) { not_yet("SAVE attribute"); }
void external_name(symbol *) { not_yet("EXTERNAL attribute"); }

bool data_register(symbol *, int) { not_yet("initial value"); }
void data_slash_values(symbol *) { not_yet("initial value"); }
void data_init90(symbol *, xnode *) { not_yet("initial value"); }

void attach_decl_comment(symbol *) {}
