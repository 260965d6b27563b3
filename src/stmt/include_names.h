// src/stmt/include_names.h - INCLUDE statements and the C headers made from include files: the
// run's include slots, the statement slot, the include-name table, and the header writer.
//
// Unless -NO=n, every include file gets a slot; statements read from it carry its slot, and the
// declaration writers route what they declared there (PARAMETER, COMMON) into the slot's C
// header. A header is written once per run, by the first routine that used the file, beside the
// C files; every C file whose routines used it gets one #include line for it. Slot 0 stands for
// the primary file.
#pragma once

#include <string>
#include <vector>

struct outbuf;

// ---- Limits -------------------------------------------------------------------------------
constexpr int MAX_INCLUDE_SLOTS = 640;  // slots 1..640; further include files count as primary
constexpr int HEADER_NAME_TRIES = 10;   // .h0 .. .h9 after a clash

// ---- Records ------------------------------------------------------------------------------
struct include_slot {
    std::string fortran;                // the include file's name as opened (or as in the table)
    std::string given;                  // the header name the table gives, or empty
    std::string cname;                  // the header's path; empty until first needed
    std::string guard;                  // the header's guard macro (without _H), once written
    int parent = 0;                     // the include file that included it first (0: none)
    bool unbound = false;               // a table name without directory, no file opened yet
    std::vector<std::string> leading;   // comments at the top of the file, first inclusion
    std::vector<std::string> trailing;  // comments among its statements
    bool written = false;               // the header was written in this run
    bool used = false;                  // a statement of the file was read in this source file
    bool included = false;              // the #include line is in this source file
};

// ---- Slots (include_names.cpp) -----------------------------------------------------------------
// Start of a run: no slots, no reserved names; the slot hooks of the declaration modules are
// installed.
void reset_include_slots();
// A name no header may take: the run's headers of other kinds (prototype files, projexts.h),
// the standard and run-time headers, and every source and C file of the run.
void reserve_header_name(const std::string &name);
// The slot of the statement being classified (0: primary file, a macro file, or -NO=n); the
// slot is marked used.
int statement_slot();
// The slot of a file read at include level `level`; 0 for the primary file or with -NO=n.
int slot_of_file(const char *name, int level);
include_slot &slot_at(int slot);
int include_slots();
// A comment line of include file `slot`: kept for its header (leading: the comments at the top
// of its first inclusion), dropped with -NO=c or once the header is written.
void include_comment(int slot, const std::string &text, bool leading);
// Reads "incfname.tbl" when it exists: FORTRAN include names and the header names to use.
void read_include_name_table(const std::string &path);
// Per source file: no slot used or included yet.
void clear_include_marks();
// The header path of a slot: beside the C files (the -OUT directory, else the primary source's
// directory), named after the include file (or the table), never a name another slot, a
// reserved name or the include file itself has; fatal after HEADER_NAME_TRIES clashes.
const std::string &header_name(int slot);
// A path's last component.
std::string last_path_component(const std::string &path);

// ---- The INCLUDE statement (include_stmt.cpp) --------------------------------------------------
// After the keyword: the file name in the dialect's forms; the file is read next.
// Without -FX=m the statement is unrecognised.
void stmt_include();
// The path an INCLUDE statement's file name opens: the dialect's name forms (DG colons, VAX
// qualifiers, logical names vmslog_<name> and [dir.sub] directories), -XINC, -IN and -CT=i.
std::string include_path(std::string name);

// ---- Headers (include_headers.cpp) -------------------------------------------------------------
// At a routine's assembly: the headers of the include files used and not yet written, and the
// #include lines of those not yet included in this file, into ob.
void write_include_headers(bool main_routine, outbuf *ob);
