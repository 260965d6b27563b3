// src/stmt/prototypes.h - the run's prototype table: the C prototypes of every procedure, read
// from prototype files or learned from definitions and calls (-PRO), checked against every call
// and definition, and written back as the project prototype header at the end of a -PRO run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct outbuf;
struct symbol;
struct xnode;
struct entry_point;

// ---- Limits ------------------------------------------------------------------------------------
constexpr int MAX_READONLY_PROTO_FILES = 49;
constexpr int PROTO_BUCKETS = 127;
constexpr int PROTO_MAX_ARGS = 124;
constexpr int PROTO_MAX_DIMS = 7;

// ---- Records -----------------------------------------------------------------------------------
// Result-and-flags word of a record: the result type in the low 5 bits (0 unknown).
constexpr uint16_t PF_TYPE = 0x1f;
constexpr uint16_t PF_ARGINFO = 0x20;   // the argument slots are known
constexpr uint16_t PF_DEF = 0x40;       // a definition: read from a file, or learned from the routine
constexpr uint16_t PF_EMPTY = 0x80;     // declared with "()": nothing known of the arguments
constexpr uint16_t PF_READONLY = 0x100; // from a read-only file, never written back
// Argument slot word: the type in the low 5 bits.
constexpr uint16_t PA_TYPE = 0x1f;
constexpr uint16_t PA_BYVAL = 0x40;     // by value; CHARACTER: a NUL-terminated string, no length
constexpr uint16_t PA_PROC = 0x80;      // a procedure (function pointer)
constexpr uint16_t PA_GLOBALREF = 0x100;
constexpr uint16_t PA_ALTRET = 0x200;   // alternate-return indicator (INTEGER*2, like _altretn)
constexpr uint16_t PA_POINTER = 0x400;  // an array reached through a pointer
struct proto_slot {
    uint16_t word = 0;
    uint8_t addr_type = 0;                // a by-value scalar's own type, were it by address
    uint8_t ndims = 0;                    // 0 for scalars
    int32_t extents[PROTO_MAX_DIMS] = {}; // C order; the first may be 0 (unknown)
};
struct prototype {
    std::string name;
    uint8_t nargs = 0;
    uint16_t flags = 0;
    bool in_c = false;   // C files see this declaration (project or library file, or -PRO)
    bool passed = false; // passed as an actual argument: called through a dummy procedure,
                         // which passes every argument by address
    std::vector<proto_slot> args;
};
inline int proto_type(const prototype *p) { return p->flags & PF_TYPE; }
inline int slot_type(const proto_slot &a) { return a.word & PA_TYPE; }
// A record whose argument list calls are held to (the "fixed count"); a "()" record is exempt
// from every argument check.
inline bool proto_fixed(const prototype *p) { return (p->flags & PF_ARGINFO) && !(p->flags & PF_EMPTY); }

struct prototype_state {
    bool in_use = false;                  // a project or read-only prototype file was read
    std::vector<std::string> included;    // prototype files every C file includes, in order
    bool reading_included = false;        // the file being read is one of them
    struct unproto { std::string name; long count; };
    std::vector<unproto> unprototyped;    // -V=u: procedures referenced without a prototype
};
extern prototype_state protos;

// ---- The table (proto_table.cpp) -----------------------------------------------------------------
prototype *proto_lookup(const char *name);
prototype *proto_enter(const char *name);
// Every record in name order.
std::vector<prototype *> proto_sorted();
void reset_prototypes();

// ---- Prototype files (proto_reader.cpp, proto_writer.cpp) ----------------------------------------
// Reads the prototypes of an open file; read-only files are never rewritten.
void read_prototype_file(const std::string &path, FILE *f, bool read_only);
// -PRO: writes the project prototype header.
void write_prototype_file(FILE *f);
// The name and parenthesised parameter list of one record, as in a prototype file.
void write_prototype_args(const prototype *p, outbuf *ob);
// The parameter list alone, "(long*,float[])".
void write_prototype_params(const prototype *p, outbuf *ob);
// -V=u: writes the functions called without a prototype.
void write_unprototyped_list(FILE *f);

// ---- Uses, definitions and calls (proto_use.cpp, proto_learn.cpp, proto_args.cpp) -------------
// Links a referenced or defined procedure to its record (kept in its obj field).
void proto_use(symbol *proc, bool definition);
// END of a FUNCTION or SUBROUTINE: its entry points checked against the table, learned
// under -PRO.
void proto_end_routine();
// -PRO: the record of one entry point from the routine's own argument list.
void proto_learn_definition(const entry_point *ep);
// Without -PRO: the routines this C file defined so far, each from its own argument list (every
// argument by address). Their C definitions are prototypes the calls after them must fit, so the
// calls are checked and converted against these records when no prototype file has the name.
void proto_note_definition(const entry_point *ep);
prototype *proto_file_definition(const char *name);
void reset_file_definitions();  // start of a C file
// -PRO: the procedure is passed as an argument; its by-value slots become by-address.
void proto_passed(prototype *p);
// One argument of a call (argno 1-based): checked against the slot, converted to its pass
// form, or (learning) recorded; true when the record decided how it is passed.
bool proto_arg(symbol *proc, int argno, xnode *cell);
// The argument count of one call, after its list.
void proto_count(symbol *proc, int count);
// Installs the links through which expressions, calls and unit headers reach the table.
void install_prototype_links();

// ---- Clean C: the routines of the whole run (proto_run.cpp) -----------------------------------------
// The first pass learns; the pass that writes C reads what it learned (proto_run_read) and
// finds each routine's record with proto_run_lookup (nothing outside clean C or while learning).
void proto_run_start_learning();
bool proto_run_learning();
void proto_run_note_definition(const prototype &p);
void proto_run_note_arg(const char *name, int argno, const proto_slot &slot);
void proto_run_note_count(const char *name, int count, int result);
prototype *proto_run_lookup(const char *name);
std::string proto_run_text();
void proto_run_read(const std::string &text);

// ---- INTERFACE (interface_stmt.cpp) ------------------------------------------------------------------
// INTERFACE (-FX=9), after its line: declares the procedures of the block up to END INTERFACE.
void stmt_interface();
