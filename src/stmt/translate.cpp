// src/stmt/translate.cpp - the routine driver's statement loop: labels, classification, the
// order and nesting checks, program units, dispatch, and the end of every statement.
#include "stmt/translate.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "diag/diag.h"
#include "exec/do_loops.h"
#include "expr/xtree.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/file_start.h"
#include "stmt/include_names.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "stmt/stmt_comments.h"

routine_state rt;
file_state fst;
run_units runu;

long statement_count() { return runu.statements; }

// What the loop knows about the statement being translated.
struct statement {
    int code = 0;
    long label = 0;          // 0 when unlabelled
    bool debug = false;      // read from a debug line
    bool header = false;     // opened a program unit
    int length = 0;          // type statements: the statement length
    int fn_keyword = 0;      // typed FUNCTION: the type keyword
};

static bool previous_was_logif;   // the next statement is a logical IF's body
static long logif_label;          // ... and the label of that IF, which its body ends
static bool previous_ended_semicolon;

// Codes refused as the body of a logical IF, and as the last statement of a DO loop.
static bool in_list(int code, std::initializer_list<int> list) {
    for (int c : list)
        if (c == code) return true;
    return false;
}

static bool refused_in_logif(int code) {
    return in_list(code, {SC_DO, SC_DOWHILE, SC_ELSE, SC_ELSEIF, SC_ENTRY, SC_END, SC_ENDDO,
                          SC_ENDIF, SC_FORMAT, SC_SELECTCASE, SC_CASE, SC_ENDSELECT});
}

static bool refused_as_do_end(int code) {
    return in_list(code, {SC_DO, SC_DOWHILE, SC_ELSE, SC_ELSEIF, SC_ENTRY, SC_END, SC_ENDIF,
                          SC_RETURN, SC_STOP, SC_FORMAT});
}

// Step 2: the label of an initial line; a DO terminator gets no C label of its own. The C label
// is written from the number, as branches write it: 010 and 10 are one label.
static long read_label() {
    std::string text = label_text();
    if (text.empty()) return 0;
    long label = strtol(text.c_str(), nullptr, 10);
    if (!is_do_terminator(label)) rt.pending_label = std::to_string(label);
    return label;
}

static void verbose_line() {
    if (opt_on(OPT_V, 'l'))
        printf("%20.20s, line %7.7ld\n", current_file_name() ? current_file_name() : "",
               current_line());
}

// Step 8: a unit header, or the first statement outside any unit, opens a routine.
static void open_unit(statement &st) {
    rt.header_type = st.fn_keyword;
    rt.header_len = st.length;
    switch (st.code) {
    case SC_BLOCKDATA: hdr_blockdata(); break;
    case SC_FUNCTION: hdr_function(rt.header_type, rt.header_len); break;
    case SC_SUBROUTINE: hdr_subroutine(); break;
    case SC_PROGRAM:
        if (runu.main_seen) error("F77 main previously detected");
        note_main_program();
        hdr_program();
        break;
    default:
        if (runu.main_seen) error("stmt cannot exist outside of a routine");
        note_main_program();
        fst.implicit_main = true;
        start_unnamed_unit("main__", SC_PROGRAM);
        cs_push(CS_ROUTINE);
        return;
    }
    cs_push(CS_ROUTINE);
    st.header = true;
}

static bool is_header(int code) {
    return code == SC_BLOCKDATA || code == SC_FUNCTION || code == SC_PROGRAM ||
           code == SC_SUBROUTINE;
}

// Step 7: a type statement's length, and the typed FUNCTION check.
static void type_statement_length(statement &st) {
    st.length = statement_length(st.code);
    if (is_typed_function(st.code) != SC_FUNCTION) return;
    st.fn_keyword = st.code;
    st.code = SC_FUNCTION;
}

// Steps 6 to 11 for one classified statement.
static void dispatch(statement &st) {
    ++runu.statements;
    if (cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF && refused_in_logif(st.code))
        error("invalid stmt following logical IF");
    if (st.label && cs.top > 0 && cs.level[cs.top].kind == st.label && refused_as_do_end(st.code))
        error("illegal DO loop termination");
    if (!rt.unit_kind) {
        // A new routine begins before a typed FUNCTION's length is read, so that its length
        // expression lives in the new routine's node pool.
        ob_append(Passthru, Hold);
        routine_reset();
    }
    if (st.code >= SC_TYPE_FIRST && st.code <= SC_TYPE_LAST && st.code != SC_DERIVEDTYPE &&
        st.code != SC_ENDTYPE)
        type_statement_length(st);
    if (rt.unit_kind && is_header(st.code)) error("missing END statement");
    if (!rt.unit_kind) {
        open_unit(st);
        if (st.header) return;
    }
    if (st.label && (st.code == SC_ELSE || st.code == SC_ELSEIF))
        error("illegal label on ELSE, or ELSEIF");
    if (special_statement(st.code, st.label)) return;
    if (st.code >= SC_SPEC_FIRST && st.code <= SC_SPEC_LAST)
        return specification_statement(st.code, st.length);
    if (!rt.first_exec_seen && !first_executable()) throw stmt_abort{};
    bool body_of_logif = cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF;
    bool leaves = executable_statement(st.code, st.label);
    rt.last_exec = st.code;
    rt.last_leaves = leaves && !body_of_logif;
}

// Step 12: a logical IF body, a debug block and the DO loops ending on this label.
static void close_statement(const statement &st) {
    if (cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF) {
        if (opt_on(OPT_CT, 'l')) c_line(-1, "}");
        cs_pop();
    }
    if (rt.debug_block && !st.debug) {
        ob_puts("#endif\n", Hold);
        rt.debug_block = false;
    }
    while (cs.top > 0 && cs.level[cs.top].kind == CS_ELSEIF) {
        c_line(-1, "}");
        cs_pop();
    }
    while (st.label && cs.top > 0 && cs.level[cs.top].kind == st.label) {
        c_line(-1, "}");
        cs_pop();
        do_loop_closed();
    }
}

// The statement's end: a ';' lets the next statement follow on the same line.
static void consume_statement_end() {
    char text[TOKEN_BUF_SIZE];
    if (peek_token() != TK_EOS && peek_token() != ';') skip_statement();
    previous_ended_semicolon = next_token(text) == ';';
}

// One statement; false at the end of the input.
static bool one_statement() {
    statement st;
    bool body_of_logif = previous_was_logif;
    if (!body_of_logif) {
        // Reading on to the statement's first character reads the comment lines before it
        // (a run of them becomes one block comment) and the label of its initial line.
        peek_char();
        if (!previous_ended_semicolon) st.label = read_label();
        write_pending_comments(Hold, rt.unit_kind && !rt.first_exec_seen);
    }
    previous_was_logif = previous_ended_semicolon = false;
    xt_newstmt();
    drop_options_note();
    st.code = classify(true);
    if (st.code == DEBUG_MARKER) {
        st.debug = true;
        st.code = classify(true);
    }
    if (st.code == TK_EOF) return false;
    verbose_line();
    if (st.code == TK_EOS) return true;
    if (st.code == TK_LITLINE) {
        ob_puts(("LIT_LINE " + read_rest_as_literal()).c_str(), Hold);
        return true;
    }
    if (st.code == SC_INCLUDE) {
        stmt_include();
        return true;
    }
    if (st.debug && !rt.debug_block && !(st.code >= SC_SPEC_FIRST && st.code <= SC_SPEC_LAST)) {
        ob_puts("#ifdef DEBUG\n", Hold);
        rt.debug_block = true;
    }
    dispatch(st);
    previous_was_logif = cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF && !body_of_logif;
    if (previous_was_logif) {
        logif_label = st.label;
        return true;
    }
    consume_statement_end();
    // A labelled logical IF ends with its body: the DO loops ending on its label close after it.
    if (body_of_logif) st.label = logif_label;
    close_statement(st);
    if (st.header) keep_header_comments();
    return true;
}

// After an error: the rest of the statement is dropped.
static void recover() {
    previous_was_logif = previous_ended_semicolon = false;
    try {
        consume_statement_end();
        if (cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF) cs_pop();
    } catch (const stmt_abort &) {
    }
}

void translate_file(int) {
    file_start();
    write_file_head();
    for (;;) {
        try {
            if (!one_statement()) break;
        } catch (const stmt_abort &) {
            if (diag.error_count >= FILE_ERROR_ABANDON) return;
            recover();
        }
    }
    try {
        end_of_file();
    } catch (const stmt_abort &) {
    }
}
