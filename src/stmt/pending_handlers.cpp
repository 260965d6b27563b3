// src/stmt/pending_handlers.cpp - stand-ins for the handlers of modules not built yet: each stops
// its statement with a clear error.
#include "stmt/pending_handlers.h"

#include "stmt/routine.h"

void stmt_dimension() { not_yet_translated("DIMENSION"); }
void stmt_allocatable() { not_yet_translated("ALLOCATABLE"); }
void stmt_allocate(bool deallocate) { not_yet_translated(deallocate ? "DEALLOCATE" : "ALLOCATE"); }
void stmt_nullify() { not_yet_translated("NULLIFY"); }
void stmt_pointer90() { not_yet_translated("POINTER"); }
void stmt_target() { not_yet_translated("TARGET"); }
void cray_pointer_stmt() { not_yet_translated("POINTER"); }
int goto_stmt() { not_yet_translated("GO TO"); }
void assign_stmt_label() { not_yet_translated("ASSIGN"); }
int if_stmt() { not_yet_translated("IF"); }
void else_line() { not_yet_translated("ELSE"); }
void elseif_line() { not_yet_translated("ELSE IF"); }
void endif_line() { not_yet_translated("END IF"); }
void select_stmt() { not_yet_translated("SELECT CASE"); }
void case_stmt() { not_yet_translated("CASE"); }
void case_default() { not_yet_translated("CASE DEFAULT"); }
void do_stmt() { not_yet_translated("DO"); }
void dowhile_stmt() { not_yet_translated("DO WHILE"); }
void loop_stmt(outbuf *) { not_yet_translated("LOOP"); }
void do_pop() {}
int call_stmt() { not_yet_translated("CALL"); }
void external_stmt() { not_yet_translated("EXTERNAL"); }
void intrinsic_stmt() { not_yet_translated("INTRINSIC"); }
void common_stmt() { not_yet_translated("COMMON"); }
void equivalence_stmt() { not_yet_translated("EQUIVALENCE"); }
void data_stmt(int) { not_yet_translated("DATA"); }
void structure_stmt() { not_yet_translated("STRUCTURE"); }
void record_stmt() { not_yet_translated("RECORD"); }
void derived_type_stmt() { not_yet_translated("TYPE"); }
void namelist_stmt() { not_yet_translated("NAMELIST"); }
void stmt_interface() { not_yet_translated("INTERFACE"); }
void stmt_include() { not_yet_translated("INCLUDE"); }
