// src/stmt/stmt_dispatch.cpp - dispatch of specification and executable statements to their
// handlers, the statements passed through literally, and the first executable statement.
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/calls.h"
#include "exec/do_loops.h"
#include "expr/intrinsic.h"
#include "options/settings.h"
#include "exec/assign.h"
#include "input/reader.h"
#include "input/token.h"
#include "io/io.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "storage/data.h"
#include "storage/namelist.h"
#include "storage/structures.h"
#include "symbols/params.h"
#include "symbols/storage_class.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// Marked noreturn: refuse_statement and the fall-through of dispatch_executable end here.
[[noreturn]] static void unrecognized() { error("unrecognized token at begining of line"); }

void refuse_statement(int code) {
    // A statement that is only disabled by options first records which options would enable it;
    // either way it is then refused.
    if (!stmt_enabled(code)) note_options_needed(stmt_name(code));
    unrecognized();
}

// Raw mode while the length is read, so that the words after it stay apart ("REAL FUNCTION F"
// must not read as the name "functionf").
struct raw_tokens {
    // The destructor restores blank skipping even when the scope is left by an exception.
    raw_tokens() { set_blank_skipping(false); }
    ~raw_tokens() { set_blank_skipping(true); }
};

// A subprogram's CHARACTER declarations may give lengths of run-time value (automatic lengths).
struct runtime_lengths {
    // The previous permission is saved and restored, so the settings nest. Run-time lengths are
    // allowed only inside a SUBROUTINE or FUNCTION.
    bool saved = runtime_length_allowed;
    runtime_lengths() { runtime_length_allowed = rt.unit_kind == SC_SUBROUTINE || rt.unit_kind == SC_FUNCTION; }
    ~runtime_lengths() { runtime_length_allowed = saved; }
};

int statement_length(int code) {
    raw_tokens raw;
    runtime_lengths lengths;
    if (code == SC_CHARACTER) {
        int n = opt_on(OPT_FX, '9') ? char_length90() : char_length();
        // Zero means no length was given: "CHARACTER C" gets length 1.
        return n ? n : 1;
    }
    // A KIND selector (-FX=9) is read by the type statement itself; a *n length (-FX=s) is
    // read here in either form, so INTEGER*2 stays legal when both extensions are on.
    return length_spec(code);
}

// DECODE, ENCODE and OPTIONS are copied into the C text as they stand.
static void pass_through(const char *warning) {
    warn1(warning);
    // dispatch has already counted this statement; the decrement keeps pass-through lines out of
    // runu.statements.
    --runu.statements;
    std::string line = std::string("LIT_LINE ") + stmt_keyword() + read_rest_as_literal();
    ob_puts(line.c_str(), Hold);
}

// Returns true when the statement was fully handled. On false, dispatch goes on to the
// specification and executable paths. OPTIONS is taken here only with -FXV=o.
bool special_statement(int code, long label) {
    switch (code) {
    case SC_ENTRY: stmt_entry(); return true;
    case SC_DECODE:
    case SC_ENCODE:
        pass_through("unsupported DECODE/ENCODE statement passed through literally");
        return true;
    case SC_OPTIONS:
        if (!opt_on(OPT_FXV, 'o')) return false;
        pass_through("unsupported OPTIONS statement passed through literally");
        return true;
    case SC_FORMAT:
        // io_used is set to 1 only while it is zero, so a nonzero value already there is kept.
        if (!fst.io_used) fst.io_used = 1;
        // A FORMAT gets no "L_n:" C label; format_stmt receives the label number instead.
        rt.pending_label.clear();
        format_stmt(label);
        return true;
    case SC_INTERFACE:
        skip_statement();
        stmt_interface();
        return true;
    default: return false;
    }
}

// data_stmt receives rt.unit_kind, an SC_ code. This assertion keeps the DATA_IN_ values equal to
// those codes.
static_assert((int)DATA_IN_BLOCKDATA == (int)SC_BLOCKDATA && (int)DATA_IN_PROGRAM == (int)SC_PROGRAM);

// Specification statements other than type statements; all need their option (stmt_enabled).
struct spec_row {
    int code;
    void (*handler)();
};
// The table is scanned in order and the first row with a matching code runs. It is reached only
// when stmt_enabled(code) holds.
static const spec_row spec_table[] = {
    {SC_ALLOCATABLE, stmt_allocatable},
    {SC_AUTOMATIC, [] { stmt_auto_static(true); }},
    {SC_STATIC, [] { stmt_auto_static(false); }},
    {SC_COMMON, common_stmt},
    {SC_SPECIALCOMMON, skip_statement},
    {SC_DATA, [] { data_stmt(rt.unit_kind); }},
    {SC_DIMENSION, stmt_dimension},
    {SC_EQUIVALENCE, equivalence_stmt},
    {SC_EXTERNAL, external_stmt},
    {SC_IMPLICIT, implicit_stmt},
    {SC_IMPLICITNONE, implicit_none},
    {SC_INTRINSIC, intrinsic_stmt},
    {SC_NAMELIST, namelist_stmt},
    {SC_PARAMETER, stmt_parameter},
    {SC_POINTER, [] { opt_on(OPT_FX, '9') ? stmt_pointer90() : cray_pointer_stmt(); }},
    {SC_TARGET, stmt_target},
    {SC_SAVE, [] { rt.save_all |= stmt_save(); }},
    {SC_RECORD, record_stmt},
    {SC_STRUCTURE, structure_stmt},
};

void specification_statement(int code, int length) {
    // DATA is the only specification statement still accepted after the first executable
    // statement.
    if (rt.first_exec_seen && code != SC_DATA)
        error("specification stmts must come before data & executable code");
    if (code == SC_DERIVEDTYPE && opt_on(OPT_FX, '9')) return derived_type_stmt();
    // Type keywords KW_BYTE..KW_REAL run with run-time lengths permitted; a code that is disabled
    // or has no table row is refused.
    if (code >= KW_BYTE && code <= KW_REAL) {
        runtime_lengths lengths;
        if (opt_on(OPT_FX, '9'))
            typestmt90(code, length, rt.unit_kind);
        else
            typestmt(code, length, rt.unit_kind);
        return;
    }
    if (stmt_enabled(code))
        for (const spec_row &r : spec_table)
            if (r.code == code) return r.handler();
    refuse_statement(code);
}

// The settling done once, at a routine's first executable statement.
bool first_executable() {
    // The flag is set before the work, so a false return (dispatch then throws stmt_abort) does
    // not repeat the settling on the next statement.
    rt.first_exec_seen = true;
    for (int i = 1; i <= nsymbols; ++i) {
        symbol *s = symbols[i];
        // Only untyped symbols of class CL_ARRAY through CL_VAR get an implicit type; this happens
        // before the equivalence and storage layout that follow.
        if (!s->type && s->cls >= CL_ARRAY && s->cls <= CL_VAR) implicit_type(s);
        chr_automatic_check(s);
    }
    bool joined = equiv_settle();
    comchk();
    equiv_layout(rt.save_all);
    for (int i = 1; i <= nsymbols; ++i) {
        symbol *s = symbols[i];
        if (s->type != F_CHAR) continue;
        // CHARACTER storage is planned only after equiv_layout has placed the equivalenced names.
        char_storage(s);
        if (opt_on(OPT_STR, 'l')) fixstr_suffix(s);
    }
    settle_arrays();
    plan_local_alloc();
    plan_offset_vectors();
    // Names are shrouded last, after every storage plan has used them.
    for (int i = 1; i <= nsymbols; ++i) shroud_name(symbols[i]);
    return joined;
}

static void io_statement(int code) {
    if (!fst.io_used) fst.io_used = 1;
    switch (code) {
    case SC_PRINT: return print_stmt();
    case SC_READ: return read_stmt();
    case SC_WRITE: return write_stmt(false);
    case SC_REWRITE: return write_stmt(true);
    default: return file_stmt(code);
    }
}

static bool is_io(int code) {
    switch (code) {
    case SC_PRINT: case SC_READ: case SC_WRITE: case SC_OPEN: case SC_CLOSE: case SC_INQUIRE:
    case SC_BACKSPACE: case SC_ENDFILE: case SC_REWIND: case SC_DELETE: case SC_FIND:
    case SC_REWRITE: case SC_UNLOCK:
        return true;
    default: return false;
    }
}

static bool is_harris(int code) {
    return code == SC_WHILE || code == SC_LOOP || code == SC_FOR ||
           (code >= SC_ENDLOOP && code <= SC_ENDFOR) || (code >= SC_EXITDO && code <= SC_EXITWHILEIF);
}

// executable_statement clears this for every statement; only the GO TO case sets it.
static bool goto_leaves;   // the GO TO just translated never falls through

static void dispatch_executable(int code, long label) {
    if (is_io(code)) return io_statement(code);
    // Harris loop codes are dispatched only under VND_HAR; for other vendors they fall to
    // unrecognized.
    if (is_harris(code) && opts.vendor == VND_HAR) return harris_statement(code, label);
    switch (code) {
    case SC_ASSIGNMENT: return assign_stmt();
    case SC_ALLOCATE: return stmt_allocate(false);
    case SC_DEALLOCATE: return stmt_allocate(true);
    case SC_ASSIGN: return assign_stmt_label();
    case SC_CALL: call_stmt(); return;
    case SC_CONTINUE: return stmt_continue(label);
    case SC_CYCLE: return stmt_cycle_exit(false);
    case SC_EXIT: return stmt_cycle_exit(true);
    case SC_DO: return stmt_do();
    case SC_DOWHILE: return stmt_dowhile();
    case SC_ELSE: return stmt_else();
    case SC_ELSEIF: return stmt_elseif();
    case SC_ENDIF: return stmt_endif(label);
    case SC_IF: return stmt_if();
    case SC_END: return stmt_end(label);
    case SC_ENDDO: return stmt_enddo(label);
    case SC_GOTO:
        // A labelled GO TO ends the innermost DO loop when the top control level's kind equals its
        // label. When an integer follows (GO TO n), it is refused as the loop's last statement.
        if (label && cs.top > 0 && cs.level[cs.top].kind == label && peek_token() == TK_INT)
            error("illegal DO loop termination");
        goto_leaves = goto_stmt();
        return;
    case SC_NULLIFY: return stmt_nullify();
    case SC_RETURN: return stmt_return(rt.unit_kind);
    case SC_PAUSE:
    case SC_STOP: return stop_pause_stmt(code);
    case SC_SELECTCASE: return stmt_select();
    case SC_CASE: return stmt_case();
    case SC_CASEDEFAULT: return stmt_case_default();
    case SC_ENDSELECT: return stmt_endselect();
    case SC_NONE:
        // Under VND_HAR an SC_NONE statement is accepted and produces nothing.
        if (opts.vendor == VND_HAR) return;
        break;
    }
    unrecognized();
}

bool executable_statement(int code, long label) {
    goto_leaves = false;
    dispatch_executable(code, label);
    // True when control cannot fall through: RETURN, STOP, or a GO TO that goto_stmt reported as
    // leaving. dispatch ignores this for a logical IF body.
    return code == SC_RETURN || code == SC_STOP || (code == SC_GOTO && goto_leaves);
}
