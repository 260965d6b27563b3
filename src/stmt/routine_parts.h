// src/stmt/routine_parts.h - the pieces of the routine driver that the statement loop calls.
#pragma once

// Start of a file and of every routine (routine_reset.cpp).
void file_start();
void routine_reset();
// The run remembers that a main program exists, and where.
void note_main_program();
// A unit without a header statement: the implicit main program or a fragment.
void start_unnamed_unit(const char *name, int unit_kind);
// The comments after a unit header are written after the C function's opening brace.
void keep_header_comments();

// Dispatch (stmt_dispatch.cpp).
// A type statement's length: CHARACTER star length (LEN= with -FX=9), else a *n specifier.
int statement_length(int code);
// ENTRY, DECODE/ENCODE and OPTIONS passed through, FORMAT; false for any other statement.
bool special_statement(int code, long label);
void specification_statement(int code, int length);
// "unrecognized token at begining of line", with a note naming the option that would accept the
// statement when that is why.
[[noreturn]] void refuse_statement(int code);
// The steps at a routine's first executable statement; false when an EQUIVALENCE set that
// waited for it was faulty (its error has skipped the statement's line).
bool first_executable();
// True when control never goes on to the next statement: RETURN, STOP, an unconditional or
// assigned GO TO.
bool executable_statement(int code, long label);

// Block constructs (blocks.cpp, harris_blocks.cpp).
void stmt_if();
void stmt_else();
void stmt_elseif();
void stmt_endif(long label);
void stmt_do();
void stmt_dowhile();
void stmt_enddo(long label);
void stmt_cycle_exit(bool is_exit);
void stmt_continue(long label);
void stmt_select();
void stmt_case();
void stmt_case_default();
void stmt_endselect();
void harris_statement(int code, long label);

// Temporaries in the C text (temp_decls.cpp): the vector temporaries with their values; the
// CHRTMP pool's "#define NCHRTMPS" with its declaration and set-up, the release line before a
// return, the #undef at END (each nothing when the routine took no element of the pool).
struct outbuf;
void write_vectmp_decls(outbuf *ob);
void write_chrtmp_decls(outbuf *ob);
void write_chrtmp_release(outbuf *ob);
void write_chrtmp_undef(outbuf *ob);

// END and the routine's assembly (end_routine.cpp).
void stmt_end(long label);
void end_of_file();
