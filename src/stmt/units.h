// src/stmt/units.h - program units and their arguments: the unit headers (PROGRAM, SUBROUTINE,
// FUNCTION, BLOCK DATA), ENTRY, the routine's entry points and dummy argument lists, and the C
// written for the routine as a whole: function headers, declarators, the declarations of local
// names by type, the multi-entry scheme, RETURN, the -CD debugging code and -STR=i.
//
// Entry point 0 is the routine itself, 1 and up its ENTRY statements in order. The writers take
// the buffer they write into; the routine assembly passes Passthru.
#pragma once

#include "symbols/symbol.h"

struct outbuf;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_ENTRIES = 45;           // entry points of one routine, the routine included
constexpr int MAX_ARGS = 124;             // argument slots of one list
constexpr int NAMED_BLOCKDATA_NAMES = 5;  // named BLOCK DATA units renamed blkdata0..4 per run
constexpr int DUMP_ARGS_PER_WRITE = 4;    // arguments in one -CD dump WRITE

// ---- Codes --------------------------------------------------------------------------------
// Declaration kinds of write_decl_type.
enum : int {
    DK_AUTO = 0,    // automatic local
    DK_STATIC = 1,  // static local
    DK_ARG = 2,     // argument (no `int` after short and long)
};

// ---- Records --------------------------------------------------------------------------------
struct entry_point {
    symbol *proc;   // the entry point's name (CL_PROC)
    symbol *value;  // FUNCTION: its function-value variable; SUBROUTINE: its alternate-return
                    // variable when the list has markers, else null
    symbol **args;  // the dummy arguments in order (room for MAX_ARGS); an alternate-return
                    // variable takes one slot
    int markers;    // alternate-return markers in the list
    int count;      // argument slots used
};

struct unit_entries {
    entry_point *ep[MAX_ENTRIES];  // ep[0] is kept across routines, the others are freed
    int count = 0;                 // entry points of the current routine
    symbol *altret = nullptr;      // the routine's alternate-return variable (the first one)
};
extern unit_entries ue;

// What this module needs from Parts that are built later. Each link starts at a stand-in that
// reports "not yet translated" or does the least that keeps the output sound; the owning module
// installs its own function at start-up; tests install fakes.
struct proto_view {
    bool found = false;
    bool definition = false;  // the prototype is the routine's definition
    bool read_only = false;   // it comes from a read-only prototype file
    int nargs = 0;
};
struct proto_arg_view {
    bool known = false;       // the prototype gives this position a type
    bool character = false;   // CHARACTER
    bool nul_string = false;  // declared as a NUL-terminated STRING
    bool by_value = false;
};
struct unit_links {
    // Prototypes: the prototype of an entry point, and the type of one argument position (0-based).
    proto_view (*proto_find)(const symbol *proc);
    proto_arg_view (*proto_arg)(const symbol *proc, int position);
    // Prototypes: writes a locally declared procedure's prototype argument list; false if none.
    bool (*proto_arglist)(const symbol *proc, outbuf *ob);
    // CALL (VAX): the name is declared GLOBALREF.
    bool (*is_globalref)(const symbol *s);
    // I/O: translates one WRITE statement given as FORTRAN text (after the keyword) into ob.
    void (*write_stmt)(const char *text, outbuf *ob);
    // Expressions: reads RETURN's integer expression and writes its assignment to the
    // alternate-return variable; false when no expression follows.
    bool (*return_assign)(symbol *altret, outbuf *ob);
};
extern unit_links ulink;
void reset_unit_links();

// ---- Entry points (entry_list.cpp) -------------------------------------------------------------
// Routine start: record 0 cleared and kept, the others dropped, the alternate-return variable
// forgotten.
void reset_entries();
// Appends an entry point for `proc`; the 46th is the limit error.
entry_point *new_entry(symbol *proc);
int entry_index(const symbol *proc);  // -1 when the symbol is no entry point
bool routine_has_args();              // some entry point has argument slots

// ---- Unit headers and ENTRY (unit_headers.cpp) --------------------------------------------------
// The driver has run the routine reset; the keyword is read.
void hdr_program();
void hdr_subroutine();
void hdr_function(int type_keyword, int length);  // keyword 0: untyped FUNCTION
// A typed FUNCTION header's length: the one after the function's name, else the keyword's.
int function_name_length(int type_keyword, int length);
void hdr_blockdata();
void stmt_entry();
// The implicit main program and the fragment: the unit's procedure symbol (not declared).
symbol *unit_symbol(const char *name);

// ---- Argument lists (arglist.cpp) --------------------------------------------------------------
void parse_arglist(entry_point *ep, int unit_type);

// ---- C text of the routine (c_header.cpp, declare_by_type.cpp, entry_scheme.cpp) ----------------
void write_header(int entry, outbuf *ob);
void write_decl_type(int type, int kind, outbuf *ob);
// The type a dummy argument is declared with: clean C declares a procedure dummy as the generic
// function pointer void (*)(void), which every call casts to the type it needs.
int dummy_decl_type(const symbol *s);
// kind: DK_AUTO / DK_STATIC for a local declaration, DK_ARG in a header or argument structure.
void write_declarator(const symbol *s, int kind, outbuf *ob);
// The bracketed storage length of a CHARACTER name: "[" length "]".
void write_char_brackets(const symbol *s, outbuf *ob);
// Between two declarators (or header arguments): the separator, the comment attached to the
// item just written (-S=z), and a line break with a two-blank indent once the line is long.
void decl_separator(const symbol *item, int level, outbuf *ob);
// After the last declarator: ";" (or `end`), the item's comment, the end of the line.
void decl_end(const symbol *item, const char *end, outbuf *ob);
// The indentation of a declaration line inside a function.
void decl_indent(outbuf *ob);
void declare_by_type(outbuf *ob);
void write_entry_scheme(outbuf *ob);
void write_entry_switch(outbuf *ob);
// RECORD dummies converted from their void * argument; GLOBALREF names (VAX).
void write_record_args(outbuf *ob);
void write_globalref_decls(outbuf *ob);

// ---- RETURN (return_stmt.cpp) -------------------------------------------------------------------
void stmt_return(int unit_kind);
void write_return_value(int entry, outbuf *ob);

// ---- -CD debugging code and -STR=i (debug_code.cpp, string_init.cpp) -----------------------------
void write_arg_dump(bool changed_only, outbuf *ob);
void write_return_dump(int unit_kind, outbuf *ob);
void write_string_init(outbuf *ob);
