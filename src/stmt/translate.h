// src/stmt/translate.h - translating one source file, routine by routine.
#pragma once

// Translates the file just opened on the include stack into the output buffers.
void translate_file(int file_number);
// Statements read in the whole run (-V=n).
long statement_count();
