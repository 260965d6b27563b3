// src/stmt/pending_handlers.cpp - stand-ins for the handlers of modules not built yet: each stops
// its statement with a clear error.
#include "stmt/pending_handlers.h"

#include "stmt/routine.h"

void cray_pointer_stmt() { not_yet_translated("POINTER"); }
void common_stmt() { not_yet_translated("COMMON"); }
void equivalence_stmt() { not_yet_translated("EQUIVALENCE"); }
void data_stmt(int) { not_yet_translated("DATA"); }
void structure_stmt() { not_yet_translated("STRUCTURE"); }
void record_stmt() { not_yet_translated("RECORD"); }
void derived_type_stmt() { not_yet_translated("TYPE"); }
void namelist_stmt() { not_yet_translated("NAMELIST"); }
void read_stmt() { not_yet_translated("READ"); }
void write_stmt(bool rewrite) { not_yet_translated(rewrite ? "REWRITE" : "WRITE"); }
void print_stmt() { not_yet_translated("PRINT"); }
void file_stmt(int) { not_yet_translated("file positioning and connection"); }
void stop_pause_stmt(int code) { not_yet_translated(code == 790 ? "STOP" : "PAUSE"); }
void format_stmt(long) { not_yet_translated("FORMAT"); }
void stmt_interface() { not_yet_translated("INTERFACE"); }
void stmt_include() { not_yet_translated("INCLUDE"); }
