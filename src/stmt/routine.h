// src/stmt/routine.h - the routine driver: the control stack of open constructs and DO labels,
// the state of the routine, the file and the run, and the helpers that start C lines.
#pragma once

#include <string>

struct outbuf;
struct symbol;

// ---- Limits -----------------------------------------------------------------------------------
constexpr int CS_MAX = 74;             // control-stack entries, the routine's own included
constexpr int CONSTRUCT_NAME_LEN = 8;  // characters kept of a construct name
constexpr int FILE_ERROR_ABANDON = 500;  // a file is abandoned at this many errors

// ---- Control-stack kinds (a DO label 1..99999, or one of these) -------------------------------
enum : long {
    CS_IF = 100001,       // block IF, ELSE IF; Harris IF without THEN
    CS_ELSE = 100002,     // ELSE
    CS_LOGIF = 100003,    // logical IF: the statement on the same line is its body
    CS_DO = 100004,       // DO without a label (-FX=m), DO alone on a line (-FX=9)
    CS_DOWHILE = 100005,  // DO WHILE without a label
    CS_ROUTINE = 100007,  // the program unit
    CS_ELSEIF = 100008,   // an ELSE IF whose condition needs its own block
    CS_SELECT = 100009,   // SELECT CASE
    CS_DEFAULT = 100010,  // CASE DEFAULT
    CS_HDO = 100011,      // Harris DO alone on a line, closed by UNTIL
    CS_HFOR = 100012,     // Harris FOR
    CS_HLOOP = 100013,    // Harris LOOP
    CS_HWHILE = 100014,   // Harris WHILE
};

// Entry flags.
enum : unsigned {
    CSF_GOTO = 0x01,   // a GO TO inside the construct refers to this DO label
    CSF_CYCLE = 0x02,  // a CYCLE names this construct: a continue label is needed
    CSF_EXIT = 0x04,   // an EXIT names this construct: a break label is needed
};

// ---- Records ----------------------------------------------------------------------------------
struct cs_entry {
    long kind = 0;
    char name[CONSTRUCT_NAME_LEN + 1] = {};  // construct name, upper case
    unsigned flags = 0;
    long exit_label = 0;                     // Harris LX_ label, 0 if none yet
};

struct control_stack {
    cs_entry level[CS_MAX + 1];  // level 0 is never used
    int top = 0;
};
extern control_stack cs;

// Reset at every program unit header.
struct routine_state {
    int unit_kind = 0;             // 0 outside a routine, else 511, 550, 570 or 580
    symbol *unit = nullptr;        // the unit's procedure symbol
    int last_exec = 0;             // code of the last executable statement
    bool last_leaves = false;      // ... and control never goes on from it (not as the body
                                   // of a logical IF)
    bool first_exec_seen = false;  // the first executable statement was met
    bool debug_block = false;      // an #ifdef DEBUG block of debug lines is open
    std::string pending_label;     // label text to emit before the next C line
    long lx_counter = 0;           // Harris LX_ labels
    long stmts_at_start = 0;       // run statement count when the routine began (-V=n)
    std::string header_comments;   // comment lines right after the unit header, as C text
    int header_type = 0;           // FUNCTION: type keyword code of a typed function
    int header_len = 0;            //           and its length
    bool save_all = false;         // every local is static (-FX=k, SAVE without names)
};
extern routine_state rt;

// Reset at the start of each file.
struct file_state {
    int io_used = 0;        // 0 no, 1 used, 2 #include <kvio.h> written
    int complex_used = 0;   // likewise for <complx.h>
    bool implicit_main = false;  // statements outside any unit opened a main program
    int base_indent = 0;    // 1 with -CT=n
    std::string file_name;  // the source file's path
};
extern file_state fst;

// Kept across the files of a run.
struct run_units {
    bool main_seen = false;
    std::string main_file;
    int named_blockdata = 0;      // named BLOCK DATA units met
    bool named_blockdata_in_file = false;
    bool unnamed_blockdata = false;
    long statements = 0;          // statement count of the run
};
extern run_units runu;

// ---- Control stack ----------------------------------------------------------------------------
void cs_push(long kind);
void cs_pop();
int cs_find_label(long label);
int cs_find_name(const char *name);
int cs_find_loop();
void cs_mark_goto(long label);
bool is_do_terminator(long label);
bool logif_body();
// End of routine or file: empties the stack and reports what was left open.
void cs_check_end();

// ---- C lines ----------------------------------------------------------------------------------
// Starts a C line: the pending label, then indentation for delta + stack depth + base.
void newline_indent(int delta, outbuf *ob);
// The indentation level of a statement's lines (stack depth + base, within the -NDNT limit);
// continued expression lines take it too.
int statement_depth();
// The statement must end here; then the line's trailing comment, or a newline.
void end_statement();
// A whole C line into Hold, indented by delta + the stack depth.
void c_line(int delta, const std::string &text);
// The C line of a statement: its text, then end_statement (trailing comment or newline).
void c_stmt_line(int delta, const std::string &text);
