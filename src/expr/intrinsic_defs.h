// src/expr/intrinsic_defs.h - setting up the run's intrinsic-function table: the built-in rows
// and the `intrnsdef` definitions of macro files.
#pragma once

// Start of the run, after the macro files: builds the table.
void intr_init();
// An `intrnsdef` statement of a macro file; its name token has been read.
void intrnsdef_stmt();
