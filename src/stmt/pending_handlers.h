// src/stmt/pending_handlers.h - statement handlers of modules that are not built yet.
//
// The routine driver dispatches to these by the names their modules will have. Until a module
// exists, its handler stops the statement with a "not translated yet" error instead of dropping
// it silently; the module that defines a handler removes its stand-in from pending_handlers.cpp.
#pragma once

struct outbuf;

// Cray/Sun POINTER.
void cray_pointer_stmt();
// COMMON, EQUIVALENCE, DATA, structures and NAMELIST.
void common_stmt();
void equivalence_stmt();
void data_stmt(int unit_kind);
void structure_stmt();
void record_stmt();
void derived_type_stmt();
void namelist_stmt();
// Input and output.
void read_stmt();
void write_stmt(bool rewrite);
void print_stmt();
void file_stmt(int code);   // OPEN, CLOSE, INQUIRE, BACKSPACE, END FILE, REWIND, DELETE, FIND, UNLOCK
void stop_pause_stmt(int code);
void format_stmt(long label);
// INTERFACE blocks and INCLUDE.
void stmt_interface();
void stmt_include();
