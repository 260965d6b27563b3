// src/storage/common.h - COMMON blocks: the run-wide block table, the COMMON statement, the check
// of a routine's blocks once its declarations end (layout signatures and sizes
// compared across routines and files), member references, the C declarations of blocks in every
// -COM mode, and the project files projexts.h, projextd.c and kvcomsiz.dat.
//
// Entries are handed out from 1 in order of first appearance in the run (or of the lines of
// kvcomsiz.dat) and never released; a data-object record's `common` 0 means no block. Every
// walk goes from entry 1 to the first entry without a label.
#pragma once

#include <cstdint>
#include <string>

#include "symbols/symbol.h"

struct outbuf;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_COMMON_BLOCKS = 2047;  // entries 1..2047; the 2048th block ends the run
constexpr int COMMON_LABEL_MAX = 32;     // characters of a label, its -COM=u/v suffix included

// ---- Codes --------------------------------------------------------------------------------
enum : uint16_t {
    CM_INIT = 0x01,      // a member is initialised by DATA in the current routine
    CM_INCL = 0x02,      // incl_index has been recorded
    CM_DECLARED = 0x04,  // declared in the current C output file
    CM_CHGFILE = 0x08,   // layout differs from the first use in the file: pointer access
    CM_CHGRUN = 0x10,    // layout differs from the first use in the run
    CM_USED = 0x20,      // named in a COMMON statement of the current routine
    CM_DIFF = 0x40,      // the block's size differs within the project
};

// ---- Records ------------------------------------------------------------------------------
struct comblk {
    char *label = nullptr;        // C name of the block (suffix included); blank common "bc"
    symbol *members = nullptr;    // first member in the current routine, chained by cnext
    int32_t sig_file = 0;         // layout signature at first use in the file (0: not yet)
    int32_t sig_first = 0;        // ... and in the run
    long size_file = 0;           // size in bytes at first use in the file
    long size_first = 0;          // ... and in the run
    long layout_file = 0;         // size of its C structure at first use in the file
    long size_max = 0;            // largest size seen in the run or read from kvcomsiz.dat
    long layout_max = 0;          // largest size of its C structure (padding included)
    long eqv_growth = 0;          // bytes an EQUIVALENCE set of the routine adds at its end
    uint16_t incl_index = 0;      // include file that named it first (0: the primary file)
    uint16_t flags = 0;           // CM_*
};
extern comblk comtbl[MAX_COMMON_BLOCKS + 1];

// The index of the include file being read (0 for the primary file); installed by the module
// that numbers include files.
extern int (*common_include_index)();

// ---- The COMMON statement and the table (common_stmt.cpp) ----------------------------------
// COMMON [/label/] name [dims] { [,] [/label/] name [dims] }
void common_stmt();
// The next item of a statement: '/' with the label in buf (blank common "bc"), TK_NAME with the
// name in buf, or the end-of-statement class (left in the stream).
int comlabel(char *buf);
// The table index of a block, entered when new; its first use in the routine starts its chain.
int comlookup(const char *label);
void comreset_file();     // start of every source file
void comreset_routine();  // start of every routine

// ---- Checks and references (common_check.cpp) -------------------------------------------------
// First non-specification statement of a routine: sizes, signatures and their warnings.
void comchk();
int32_t comsig(const symbol *members);
// The text before a member's C name ("blk.", "_blk->", "blk_" or "").
const char *comref(int index);

// ---- C declarations (common_decls.cpp) --------------------------------------------------------
// Level -1 is file scope, 0 a routine's declarations, 1 one deeper.
void gencommbrs(int index, int level, outbuf *ob);
void gencomstruct(int index, bool tagged, int level, outbuf *ob);
// The file-scope declarations of the routine's blocks first named in include file `incl` (0 the
// primary file); nothing without a buffer.
void gencomdecls(bool main_routine, int incl, outbuf *ob);
// The local pointers through which the routine reaches its blocks (not under -COM=x).
void gencomptrs(bool main_routine, outbuf *ob);
// -COM=i: the gextini calls at the top of the main routine.
void gencomextini(outbuf *ob);

// ---- Storage of the largest size in every C file (common_pads.cpp) ---------------------------
// A file-scope block structure is being written to `ob` and its members are out: the place
// where padding may go once the run knows the block's largest size.
void note_pad_point(int index, outbuf *ob, const std::string &indentation);
// The C file whose text the points noted since the last call belong to.
void common_pads_file_done(const std::string &path);
// End of the run: every file's structure of a block that is larger elsewhere gets padded.
void apply_common_pads();

// ---- Project files (common_files.cpp) ---------------------------------------------------------
void read_comsiz(const std::string &path);
void write_comsiz(const std::string &path);
void write_projexts(const std::string &path);
void write_projextd(const std::string &path);
