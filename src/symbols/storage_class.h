// src/symbols/storage_class.h - storage-class statements: SAVE, and AUTOMATIC and STATIC (Sun).
//
// They mark data-object records: OF_STATIC for static storage, OF_STGCLASS once a statement has
// given the class explicitly (evaldecls' save-all rule leaves such names alone).
#pragma once

struct symbol;

// SAVE [::] item { [,] item }, item = name | /common/. True when the statement names nothing:
// every local of the routine is then static (the caller sets the routine's save-all setting).
bool stmt_save();
// One name of a SAVE statement or of the Fortran 90 SAVE attribute.
void save_name(symbol *s);
// AUTOMATIC (true) or STATIC (false) name { [,] name }; -FXS=a.
void stmt_auto_static(bool automatic);
