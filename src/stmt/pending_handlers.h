// src/stmt/pending_handlers.h - statement handlers of modules that are not built yet.
//
// The routine driver dispatches to these by the names their modules will have. Until a module
// exists, its handler stops the statement with a "not translated yet" error instead of dropping
// it silently; the module that defines a handler removes its stand-in from pending_handlers.cpp.
#pragma once

struct outbuf;

// Arrays and allocation.
void stmt_dimension();
void stmt_allocatable();
void stmt_allocate(bool deallocate);
void stmt_nullify();
void stmt_pointer90();
void stmt_target();
void cray_pointer_stmt();
// IF, GO TO, ASSIGN and SELECT CASE.
int goto_stmt();
void assign_stmt_label();
int if_stmt();
void else_line();
void elseif_line();
void endif_line();
void select_stmt();
void case_stmt();
void case_default();
// DO loops.
void do_stmt();
void dowhile_stmt();
void loop_stmt(outbuf *ob);
void do_pop();
// CALL, EXTERNAL and INTRINSIC.
int call_stmt();
void external_stmt();
void intrinsic_stmt();
// COMMON, EQUIVALENCE, DATA, structures and NAMELIST.
void common_stmt();
void equivalence_stmt();
void data_stmt(int unit_kind);
void structure_stmt();
void record_stmt();
void derived_type_stmt();
void namelist_stmt();
// INTERFACE blocks and INCLUDE.
void stmt_interface();
void stmt_include();
