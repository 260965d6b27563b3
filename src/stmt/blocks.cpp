// src/stmt/blocks.cpp - the block statements the routine driver brackets itself: IF constructs,
// DO and END DO, CONTINUE, CYCLE and EXIT, SELECT CASE, and the construct-name checks.
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "options/settings.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"

static cs_entry &top() { return cs.level[cs.top]; }
static bool top_is(long a, long b = 0) { return cs.top > 0 && (top().kind == a || top().kind == b); }

// The statement's construct name (NAME: before the keyword) goes to the entry just pushed.
static void take_construct_name() {
    snprintf(top().name, sizeof top().name, "%s", construct_name);
}

// A construct name repeated after the keywords, upper case; "" when none follows.
static std::string name_after_keywords() {
    if (peek_token() != TK_NAME) return "";
    char text[TOKEN_BUF_SIZE];
    next_token(text);
    std::string name(text, strnlen(text, CONSTRUCT_NAME_LEN));
    for (char &c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return name;
}

// ELSE IF, CASE, CASE DEFAULT: a missing name warns, a different one is an error; the stored
// name then becomes the statement's.
static void check_intermediate_name(const char *keyword, const char *construct) {
    if (!opt_on(OPT_FX, '9') || !top().name[0]) return;
    std::string given = name_after_keywords();
    if (given.empty())
        warn2f("missing %s construct name", keyword);
    else if (given != top().name)
        error_continue(strf("construct name for %s differs w/%s: %s", keyword, top().name, construct));
    snprintf(construct_name, sizeof construct_name, "%s", top().name);
}

// END IF, END DO, END SELECT: the name must be repeated.
static void check_closing_name(const char *keyword, const char *construct) {
    if (!opt_on(OPT_FX, '9') || !top().name[0]) return;
    if (name_after_keywords() != top().name)
        error_continue(strf("missing %s construct name, or differs w/ %s: %s", keyword, top().name,
                            construct));
}

void stmt_if() {
    if (top_is(CS_LOGIF)) error("invalid stmt following logical IF");
    if (!if_stmt()) return;
    char text[TOKEN_BUF_SIZE];
    if (opts.vendor == VND_HAR && peek_token() == TK_EOS) {
        open_brace(Hold);
        cs_push(CS_IF);
        return;
    }
    // THEN, or the first word of the body, which the classifier reads as a statement's first
    // word: in raw mode, so that CALL SUB does not read as the name "callsub". TH EN is THEN;
    // THEN = 1 assigns.
    join_split_word("then");
    set_blank_skipping(false);
    int next = next_token(text);
    set_blank_skipping(true);
    if (next == TK_NAME && strcmp(text, "then") == 0 && peek_char() != '=') {
        open_brace(Hold);
        ob_putc('\n', Hold);
        cs_push(CS_IF);
        take_construct_name();
        return;
    }
    push_token(next, text);
    if (opt_on(OPT_CT, 'l')) ob_puts("{", Hold);
    ob_putc('\n', Hold);
    cs_push(CS_LOGIF);
}

void stmt_else() {
    if (!top_is(CS_IF)) error("illegal ELSE");
    long exit_label = top().exit_label;
    cs_pop();
    else_line();
    cs_push(CS_ELSE);
    if (opts.vendor == VND_HAR) top().exit_label = exit_label;
}

void stmt_elseif() {
    if (!top_is(CS_IF)) error("illegal ELSEIF");
    elseif_line();
    check_intermediate_name("ELSEIF", "IF");
    end_statement();
}

// The Harris exit label of a construct, on the line after its end.
static void exit_label_line(const cs_entry &e) {
    if (e.exit_label) c_line(-1, strf("LX_%ld:;", e.exit_label));
}

void stmt_endif(long label) {
    if (!top_is(CS_IF, CS_ELSE)) error("illegal ENDIF");
    if (label) c_line(0, ";");
    endif_line();
    end_statement();
    exit_label_line(top());
    check_closing_name("ENDIF", "IF");
    cs_pop();
}

void stmt_do() {
    char text[TOKEN_BUF_SIZE];
    bool alone = peek_token() == TK_EOS;
    if (alone && opts.vendor == VND_HAR) {
        c_stmt_line(0, "do{");
        return cs_push(CS_HDO);
    }
    if (alone && opt_on(OPT_FX, '9')) {
        newline_indent(0, Hold);
        ob_puts("while( 1 )", Hold);
        open_brace(Hold);
        ob_putc('\n', Hold);
        cs_push(CS_DO);
        return take_construct_name();
    }
    long do_label = 0;
    if (peek_token() == TK_INT) {
        next_token(text);
        do_label = strtol(text, nullptr, 10);
        cs_push(do_label);
        if (peek_token() == ',') next_token(text);
    }
    // WHILE is read as written: the reserved-word macros deliver it as "while_".
    bool is_while = join_word(0, "while_", SC_DOWHILE) == SC_DOWHILE;
    if (!is_while) {
        if (!do_label && !opt_on(OPT_FX, 'm'))
            error_needing("expecting DO label", "DO without a label");
        if (!do_label) cs_push(CS_DO);
        take_construct_name();
        return do_stmt();
    }
    if (!opt_on(OPT_FX, 'm'))
        error_needing("expecting DO label (not WHILE)", stmt_name(SC_DOWHILE));
    if (!do_label) cs_push(CS_DOWHILE);
    take_construct_name();
    dowhile_stmt();
}

void stmt_dowhile() {
    cs_push(CS_DOWHILE);
    take_construct_name();
    dowhile_stmt();
}

void stmt_enddo(long label) {
    if (top_is(CS_DO, CS_DOWHILE)) {
        check_closing_name("ENDDO", "DO");
        cs_entry e = top();
        if (e.flags & CSF_CYCLE) c_line(-1, std::string(e.name) + "_CONT:");
        bool less = opt_on(OPT_S, 'b') || opt_on(OPT_S, 'n');
        c_stmt_line(less ? -1 : 0, label || (e.flags & CSF_CYCLE) ? ";}" : "}");
        if (e.flags & CSF_EXIT) c_line(-1, std::string(e.name) + "_BREAK:");
        cs_pop();
        return do_loop_closed();
    }
    if (label && top_is(label)) return stmt_continue(label);
    if (!stmt_enabled(SC_ENDDO)) note_options_needed(stmt_name(SC_ENDDO));
    error("illegal ENDDO");
}

void stmt_continue(long label) {
    if (label && is_do_terminator(label)) return;
    c_stmt_line(0, ";");
}

void stmt_cycle_exit(bool is_exit) {
    std::string name = name_after_keywords();
    int level = name.empty() ? 0 : cs_find_name(name.c_str());
    if (!name.empty() && !level)
        error(strf("%s %s doesn't match surrounding DO construct names", is_exit ? "EXIT" : "CYCLE",
                   name.c_str()));
    if (level && level != cs_find_loop()) {
        cs.level[level].flags |= is_exit ? CSF_EXIT : CSF_CYCLE;
        c_stmt_line(0, strf("goto %s_%s;", name.c_str(), is_exit ? "BREAK" : "CONT"));
        return;
    }
    c_stmt_line(0, is_exit ? "break;" : "continue;");
}

// An error that lets the routine's translation go on: the statement is dropped.
static void refuse(const char *msg) {
    error_continue(msg);
    skip_statement();
}

void stmt_select() {
    cs_push(CS_SELECT);
    take_construct_name();
    select_stmt();
}

void stmt_case() {
    if (!top_is(CS_SELECT, CS_DEFAULT)) return refuse("illegal CASE");
    case_stmt();
    check_intermediate_name("CASE", "SELECT");
    end_statement();
}

void stmt_case_default() {
    if (!top_is(CS_SELECT)) return refuse("illegal CASE");
    check_intermediate_name("CASE DEFAULT", "SELECT");
    std::string name = top().name;
    cs_pop();
    cs_push(CS_DEFAULT);
    snprintf(top().name, sizeof top().name, "%s", name.c_str());
    case_default();
}

void stmt_endselect() {
    if (!top_is(CS_DEFAULT, CS_SELECT)) return refuse("illegal END SELECT");
    check_closing_name("ENDSELECT", "SELECT");
    select_end();
    c_stmt_line(-1, "}");
    cs_pop();
}
