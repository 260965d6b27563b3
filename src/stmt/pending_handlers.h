// src/stmt/pending_handlers.h - statement handlers of modules that are not built yet.
//
// The routine driver dispatches to these by the names their modules will have. Until a module
// exists, its handler stops the statement with a "not translated yet" error instead of dropping
// it silently; the module that defines a handler removes its stand-in from pending_handlers.cpp.
#pragma once

struct outbuf;

// Structures and NAMELIST.
void structure_stmt();
void record_stmt();
void derived_type_stmt();
void namelist_stmt();
