// src/storage/structures.h - VAX structures (STRUCTURE, UNION, MAP, RECORD) and Fortran 90
// derived types (TYPE ... END TYPE, TYPE(name)): the file's structure table, the reading of
// definitions and record declarations, member references (R.A.B, T%C) and their C text, and
// the C declarations: struct texts, derived-type constructors, record variables, initializer
// objects and the record-array initialisation loop.
//
// A member is a `member` node; every member carries a symbol view (`view`) that holds its name,
// type, CHARACTER length and bounds, so that the declaration and subscript writers of other
// modules and the parser work on it as on a variable. A reference R.A(2).B is the record leaf R
// (XF_MEMBER, the innermost type) whose list ends in an XN_MEMBER cell; the cell's `left` is the
// leaf of member A (subscripts, then the next XN_MEMBER cell) and so on to B.
#pragma once

#include <cstdint>

#include "symbols/decl_links.h"
#include "symbols/symbol.h"

struct outbuf;
struct xnode;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_STRUCTS = 1023;        // structures of one file; the 1024th ends the run
constexpr int MAX_RECARRAYS = 255;       // record arrays of a routine that take initial values

// ---- Codes --------------------------------------------------------------------------------
enum : uint8_t {
    ST_DERIVED = 0x01,   // Fortran 90 derived type
    ST_INIT = 0x02,      // a member declares initial values (also through unions and records)
    ST_OPEN = 0x04,      // its definition is being read
    ST_CHANGED = 0x08,   // member names differ from the first definition in the file
    ST_DECLARED = 0x10,  // the C struct has been written to the current output file
    ST_DEFINED = 0x20,   // defined in the current routine
    ST_USED = 0x40,      // named by a RECORD or TYPE(name) declaration in the current routine
};
enum : uint8_t {
    MF_MAP = 0x01,
    MF_UNION = 0x02,
    MF_FIXSTR = 0x04,    // CHARACTER without terminating NUL
};

// ---- Records --------------------------------------------------------------------------------
struct member {
    symbol *view;        // name, cls, type, chrlen, lenexpr, dims, comment (owned)
    uint8_t mflags;      // MF_*
    uint16_t msindex;    // structure of a record member, 0 otherwise
    long msize;          // storage size in bytes
    xnode *minit;        // initial values (routine pool)
    member *malts;       // UNION: its alternatives; MAP: its members
    char *mcmts;         // comment lines inside a UNION (C text)
    member *mnext;
};

struct structent {
    char *sname;         // name; null for a nested STRUCTURE without one
    char *scname;        // second C name of a changed derived type
    member *smembers;
    uint32_t ssig;       // member-name signature at the first definition in the file
    long ssize;
    char *scmts;         // comment lines of the definition (C text)
    uint8_t sflags;      // ST_*
    uint16_t sslot;      // include slot of the definition
};
extern structent structtbl[MAX_STRUCTS + 1];
extern int nstructs;

// ---- Table (struct_table.cpp) ----------------------------------------------------------------
int struct_lookup(const char *name);     // 0 when not in the table
int new_structure(const char *name, uint8_t flags);
uint32_t struct_sig(const member *list);
long struct_members_size(const member *list);
bool has_inits(const member *list);
// A structure that is being defined, or holds one through its record members: a member of that
// type would make a structure contain itself.
bool reaches_open_struct(int sindex);
void struct_reset_routine();
void struct_reset_file();
member *new_member(const char *name, member **list);
// The owner of a member list being read: an error that abandons the definition frees what was
// read so far; `release` hands the list to the structure (or UNION, MAP) that keeps it.
struct member_list {
    member *head = nullptr;
    member_list() = default;
    member_list(const member_list &) = delete;
    member_list &operator=(const member_list &) = delete;
    ~member_list();
    member *release();
};
// Start of every file: the expression links of this module (member paths and their C text).
void structures_install();

// ---- Statements (struct_body.cpp, struct_stmts.cpp) ------------------------------------------------
void structure_stmt();
void record_stmt();
void derived_type_stmt();
// Reading a body statement: the next statement's code, its comments collected; the statement
// before must have ended.
int body_statement(char **cmts);
void end_body_line();
void skip_body(int open_code, int end_code);
// One record member of structure sindex, its bounds and comma read.
void record_member(member *m, int sindex);
void optional_comma();

// ---- References (struct_refs.cpp) -----------------------------------------------------------------
xnode *member_path(xnode *record);
int mem_chrlen(const xnode *n);
void recref(const xnode *n, outbuf *ob);
void recaddr(const xnode *n, outbuf *ob);

// ---- C declarations (struct_decls.cpp, struct_inits.cpp) --------------------------------------------
void gen_structs(int slot, outbuf *ob);
// A header written earlier in the run holds the structs of its slot already.
void struct_mark_declared(int slot);
void gen_dtstructs(int slot, outbuf *ob);
void gen_chgstructs(outbuf *ob);
void gen_recdecls(outbuf *ob);
void gen_recarrini(outbuf *ob);
void genstruct(int sindex, int level, bool file_scope, bool nested, outbuf *ob);
void gen_strini(int sindex, outbuf *ob);
void gen_unionini(const member *m, outbuf *ob);
void gen_zeroini(const symbol *v, outbuf *ob);  // the zero value of a member without one
void gen_dtcons(int sindex, outbuf *ob);
void struct_level(int level, outbuf *ob);
