// src/stmt/routine_reset.cpp - the start of a file and of every routine, and the units that
// begin without a header statement.
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/calls.h"
#include "exec/do_loops.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "io/io.h"
#include "output/outbuf.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/stmt_comments.h"
#include "stmt/units.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "exec/assign.h"
#include "exec/do_loops.h"
#include "storage/data.h"
#include "storage/namelist.h"
#include "storage/structures.h"
#include "storage/storage_links.h"
#include "symbols/params.h"
#include "symbols/stmt_functions.h"
#include "symbols/symbol.h"
#include "symbols/temps.h"
#include "symbols/typestmt.h"

// The answer is rt.first_exec_seen, which first_executable sets for the current routine;
// file_start installs this function as xlink.in_executable.
static bool in_executable_part() { return rt.first_exec_seen; }

// The link tables are installed first. The control stack is then popped empty and fst is replaced
// before its fields are filled, since assigning file_state{} would wipe base_indent and file_name.
void file_start() {
    xlink.in_executable = in_executable_part;
    temps_install();
    arrays_install();
    structures_install();
    struct_reset_file();
    xlink.indent_depth = statement_depth;
    slink = {assgncod, do_control, do_head, do_pop};
    params_newfile();
    install_branch_links();
    install_call_links();
    install_do_links();
    while (cs.top > 0) cs_pop();
    fst = file_state{};
    reset_file_definitions();
    // statement_depth adds fst.base_indent to every depth, so -CT=n indents the whole file by one
    // level.
    fst.base_indent = opt_on(OPT_CT, 'n') ? 1 : 0;
    // A null file name is stored as "", so note_main_program always copies a string.
    fst.file_name = current_file_name() ? current_file_name() : "";
    runu.named_blockdata_in_file = false;
    routine_reset();
    // routine_reset keeps rt.pending_label, so it is cleared here. Without this, a label left by
    // the previous file would label this file's first statement.
    rt.pending_label.clear();
}

// The pending label survives: it belongs to the statement that opens the routine.
void routine_reset() {
    // The label is copied before rt is replaced, then put back.
    std::string label = rt.pending_label;
    rt = routine_state{};
    rt.pending_label = label;
    rt.stmts_at_start = runu.statements;
    // SAVE statements can only OR this to true (spec_table), so -FX=k makes every routine save
    // all.
    rt.save_all = opt_on(OPT_FX, 'k');
    reset_entries();
    assign_newroutine();
    do_newroutine();
    xt_endroutine();
    temps_newroutine();
    macros_newroutine();
    implicit_reset();
    comreset_routine();
    format_reset();
    data_reset();
    nl_reset();
    struct_reset_routine();
    equiv_reset();
    reset();
}

// open_unit tests runu.main_seen before calling this, to refuse a second main program.
void note_main_program() {
    runu.main_seen = true;
    runu.main_file = fst.file_name;
}

// A nonzero rt.unit_kind marks a routine as open; dispatch calls open_unit only while it is zero.
void start_unnamed_unit(const char *name, int unit_kind) {
    rt.unit = unit_symbol(name);
    rt.unit_kind = unit_kind;
}

// The comments after a unit header go behind the C function's opening brace.
void keep_header_comments() {
    // Temp is scratch. It is reset before use so earlier text is not captured, and after use so
    // these comments do not reach its next user.
    outbuf *ob = Temp;
    ob_reset(ob);
    write_pending_comments(ob, false);
    rt.header_comments = ob_text(ob);
    ob_reset(ob);
}
