// src/symbols/symbol.h - the symbol table of one routine, the data-object record and the type codes.
//
// One table holds the names of the routine being translated. Entries are found through 359 hash
// buckets and kept, in creation order, in the routine list `symbols` (slot 0 never used). Every
// walk that writes C goes through the routine list, never through the buckets, so that the output
// does not depend on hashing.
#pragma once

#include <cstdint>

struct xnode;       // expression tree (expr/)
struct dimrec;      // bounds of an array (arrays module)
struct cmt_pos;     // position of a declaration comment (-S=t), owned by the comment reader

// ---- Limits -------------------------------------------------------------------------------
constexpr int SYM_BUCKETS = 359;       // hash buckets of the symbol table
constexpr int MAX_SYMBOLS = 10000;     // routine-list slots; slot 0 unused, the 10000th name refused
constexpr int MAX_NAMELEN = 32;        // names of this length or longer warn; longer ones are cut
constexpr int MAX_DIMS = 7;

// CHARACTER lengths in `chrlen`.
constexpr uint16_t CHRLEN_MAX = 65533;      // longest declared length
constexpr uint16_t CHRLEN_ASSUMED = 65534;  // *(*): the length comes in a hidden argument
constexpr uint16_t CHRLEN_STRING = 65535;   // dummy declared NUL-terminated (STRING) by a prototype

// ---- Classifications (cls) ------------------------------------------------------------------
enum : uint8_t {
    CL_NONE = 0,     // seen, not yet classified
    CL_ARRAY = 1,    // array: obj is a dataobj with dimensions
    CL_DATA = 2,     // data object of unknown shape: obj is a dataobj
    CL_VAR = 3,      // scalar variable: obj is a dataobj
    CL_SFARG = 6,    // dummy argument of the statement function being defined
    CL_PARAM = 7,    // named constant: obj is its PARAMETER value record
    CL_SFUNC = 8,    // statement function (a C macro); also RC_INI
    CL_PROC = 11,    // procedure: obj is its prototype record or none
    CL_STRUCT = 12,  // structure or derived-type name
    CL_INTRIN = 13,  // intrinsic function: obj is its intrinsic-table entry
};

// ---- Name flags (flags) ---------------------------------------------------------------------
enum : uint8_t {
    SF_DECL = 0x01,    // still needs a C declaration in this routine
    SF_USED = 0x02,    // referenced in executable code or I/O
    SF_SET = 0x04,     // stored into
    SF_MACRO = 0x08,   // the C reference is an upper-case macro
    SF_DUMMY = 0x10,   // dummy argument of the routine
    SF_BYADDR = 0x20,  // the C object is reached through a pointer
    SF_FIXSTR = 0x80,  // CHARACTER held as a fixed-length array without NUL
};

// ---- Data-object flags (dataobj::oflags) ------------------------------------------------------
enum : uint8_t {
    OF_ALLOCATABLE = 0x01,  // allocatable
    OF_ALLOCATED = 0x02,    // an ALLOCATE names it
    OF_DEALLOCATED = 0x04,  // a DEALLOCATE names it
    OF_STATIC = 0x08,       // static storage
    OF_STGCLASS = 0x10,     // storage class given explicitly (SAVE, AUTOMATIC, STATIC)
    OF_DATAINIT = 0x20,     // initialised by DATA
    OF_AUX40 = 0x40,        // vector temporaries; initial values already written
    OF_EQROOT = 0x80,       // root of an EQUIVALENCE set
};

// ---- Array-access flags (dataobj::aflags) -------------------------------------------------------
enum : uint8_t {
    AF_ENTRYALLOC = 0x01,  // allocated at routine entry (-ALLOC)
    AF_OFFSETVEC = 0x02,   // accessed through an offset vector (-OP=v)
    AF_VARBOUNDS = 0x04,   // has variable (adjustable) bounds
    AF_INDEXED = 0x08,     // accessed through an index macro or descriptor
    AF_POINTER = 0x10,     // Fortran 90 POINTER
    AF_TARGET = 0x20,      // Fortran 90 TARGET
    AF_CRAYPTR = 0x40,     // Cray-style pointer variable
    AF_POINTEE = 0x80,     // pointee of a Cray-style pointer
};

// ---- Type codes (type) --------------------------------------------------------------------------
// The rows of the type table (type_table.cpp) are in code order 1..16, then 20.
enum : uint8_t {
    F_NONE = 0,        // untyped
    F_CHAR = 1,
    F_LOG1 = 2,
    F_LOG2 = 3,
    F_LOG4 = 4,
    F_LOG8 = 5,
    F_INT1 = 6,
    F_INT2 = 7,
    F_INT4 = 8,
    F_INT8 = 9,
    F_REAL = 10,
    F_DBL = 11,
    F_QUAD = 12,
    F_CPLX = 13,
    F_DCPLX = 14,
    F_SUBR = 15,
    F_UNSIGNED = 16,
    F_GENERIC = 17,    // intrinsic name before its call is resolved (not in the table)
    F_RECORD = 18,     // RECORD or derived-type object (not in the table)
    F_DESCR = 20,
    F_CRAYPTR = 21,    // Cray-style pointer variable (not in the table)
};

// ---- Records ------------------------------------------------------------------------------------
struct symbol;

// Data-object record ("variable/array structure") of a name of class 1, 2 or 3.
struct dataobj {
    uint8_t ndims = 0;          // number of dimensions, 0 for a scalar
    int32_t nelem = 1;          // element count when all bounds are constant
    dimrec *dims = nullptr;     // bounds lists
    symbol *cnext = nullptr;    // next member of the same COMMON block
    void *equiv = nullptr;      // root: its set's leader; other members: the parent symbol
    uint16_t common = 0;        // COMMON block number in this routine, 0 = none
    uint8_t oflags = 0;         // OF_*
    uint8_t aflags = 0;         // AF_*
    // Used only by storage association, DATA and structures; created zero.
    long eqv_offset = 0;        // byte offset from the EQUIVALENCE parent
    uint16_t eqv_incl = 0;      // include index of the EQUIVALENCE that named it
    uint16_t stindex = 0;       // structure number of a RECORD / derived-type object
    symbol *crayptr = nullptr;  // Cray pointer <-> pointee link
    xnode *initvals = nullptr;  // constant list kept for a header initializer (-COM=g)
};

// Symbol entry: one heap allocation holding the fields and, behind them, the name text.
struct symbol {
    char *name;                 // FORTRAN name as tokenized; points into this allocation
    char *cname;                // C spelling instead of name, or null; owned
    xnode *lenexpr;             // CHARACTER length as written, or null
    uint16_t chrlen;            // CHARACTER length, or CHRLEN_ASSUMED / CHRLEN_STRING
    uint8_t cls;                // CL_*
    uint8_t type;               // F_*, 0 = untyped
    uint8_t flags;              // SF_*
    uint8_t entryno;            // dummy: entry point whose argument list named it first
    void *obj;                  // class-dependent record (see CL_*)
    char *cmt;                  // declaration comment (-S=z), owned
    cmt_pos *cmtpos;            // its position (-S=t), not owned
    symbol *next;               // next entry of the same bucket
};

// The data-object record of a name of class 0 to 3 (null otherwise or when it has none).
inline dataobj *sym_data(const symbol *s)
{
    return (s && s->obj && s->cls <= CL_VAR) ? (dataobj *)s->obj : nullptr;
}
// Frees the data-object record of a name that stops being a data object (symtab.cpp).
void drop_dataobj(symbol *s);

// ---- The routine's table (symtab.cpp) ------------------------------------------------------------
extern symbol *symbols[MAX_SYMBOLS];  // routine list, slots 1..nsymbols
extern int nsymbols;

unsigned sym_hash(const char *name, unsigned modulus);  // sum of bytes, letters lower-cased
symbol *lookup(const char *name);
symbol *lookup_nocase(const char *name);
symbol *enter(const char *name);
symbol *enter_data(const char *name);
dataobj *new_dataobj();                // fresh record; fatal "variable/array structure" on failure
// Drops the first entry of that name (not called remove: <cstdio> has that name).
void remove_symbol(const char *name);
void reset();
void set_cname(symbol *s, const char *text);  // replaces the owned C spelling

// ---- Naming rules (symnames.cpp) ----------------------------------------------------------------
extern int shroud_counter;                 // per routine; reset() sets it to 0
void proc_suffix(symbol *s);               // cname = name + "_" for a procedure (-CT=_, C library names)
void fixstr_suffix(symbol *s);             // -STR=l: cname = name + "L" for a fixed-length string
void shroud_name(symbol *s);               // -S=y: cname = "q%04d" for a local data object
// mode: 1 declaration or macro name, 0 value use, -1 bare descriptor name
const char *cref(const symbol *s, int mode);

// ---- Settling a routine (evaldecls.cpp) ----------------------------------------------------------
void evaldecls(bool save_all, bool drop_unused);

// ---- Type table (type_table.cpp) -----------------------------------------------------------------
const char *typ_cname(int code);      // "?ctype?" when unknown
const char *typ_fname(int code);      // "?F77type?" when unknown
const char *typ_ptra(int code);       // descriptor type; "?ctype?" when unknown
int typ_size(int code);               // bytes; 0 when unknown
int typ_bycname(const char *text);    // reverse lookup of a C type name; 0 when none
void typ_apply_c_ints();              // -C=i: Int_2 / Int_4 from then on (C names ask first)
void typ_reset_c_ints();              // back to short / long (tests)
// -C=6, the 64-bit target: INTEGER*4 is the library's 32-bit Int_4 wherever C names it, in
// declarations, casts ("(Int_4)") and reinterpreted storage; "long" and "(long)" without it.
bool typ_lp64();
const char *typ_int4_word();
const char *typ_int4_cast();
// Walk of the table in its order: the n-th code (n from 0), 0 past the end.
int typ_code_at(int n);

// Type ranges and defaults that the settings decide.
int typ_lowest_int();                 // 6, or 2 with loose typing (-FX=l)
int typ_default_int();                // default INTEGER code
int typ_default_log();                // default LOGICAL code
inline bool typ_is_int(int t) { return t >= typ_lowest_int() && t <= F_INT8; }
inline bool typ_is_log(int t) { return t >= F_LOG1 && t <= F_LOG8; }
inline bool typ_is_cplx(int t) { return t == F_CPLX || t == F_DCPLX; }
