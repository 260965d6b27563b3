// src/stmt/harris_blocks.cpp - Harris structured statements (-FOR=har): WHILE, LOOP, FOR and
// their ends, DO ... UNTIL, and the EXIT/ESCAPE forms with their LX_ labels.
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/do_loops.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"

static void exit_label_line(const cs_entry &e) {
    if (e.exit_label) c_line(-1, "LX_" + std::to_string(e.exit_label) + ":;");
}

// END LOOP, END WHILE, END FOR: the construct on top must match.
static void end_construct(long kind, const char *refusal, long label) {
    if (cs.top == 0 || cs.level[cs.top].kind != kind) error(refusal);
    cs_entry e = cs.level[cs.top];
    c_stmt_line(-1, label ? ";}" : "}");
    exit_label_line(e);
    cs_pop();
    if (kind == CS_HFOR) do_loop_closed();
}

// The logical expression of WHILE, UNTIL and the EXIT ... IF forms, without the parentheses it
// is usually written in (the C text brings its own).
static xnode *logical_expr(const char *refusal) {
    xnode *e = parse_expr();
    if (!e || !typ_is_log(e->type)) error(refusal);
    return e->code == XN_PAREN ? e->right : e;
}

// WHILE (e): a while loop.
static void while_head() {
    xnode *e = logical_expr("missing or illegal WHILE expr");
    newline_indent(0, Hold);
    ob_puts("while", Hold);
    write_condition(e, Hold);
    open_brace(Hold);
    end_statement();
    cs_push(CS_HWHILE);
}

// UNTIL e: the end of the DO ... UNTIL loop.
static void until_end() {
    if (cs.top == 0 || cs.level[cs.top].kind != CS_HDO) error("illegal UNTIL");
    xnode *e = logical_expr("missing or illegal UNTIL expr");
    cs_entry level = cs.level[cs.top];
    newline_indent(-1, Hold);
    ob_puts("}while( !(", Hold);
    genexpr(e, 1, Hold);
    ob_puts(") );", Hold);
    end_statement();
    exit_label_line(level);
    cs_pop();
}

// The construct kinds the EXIT forms leave: DO, FOR, IF, LOOP, WHILE.
static long exit_kind(int code) {
    static const long kinds[] = {CS_HDO, CS_HFOR, CS_IF, CS_HLOOP, CS_HWHILE};
    int form = code >= SC_EXITDOIF ? code - SC_EXITDOIF : code - SC_EXITDO;
    return kinds[form];
}

// The jump out of the innermost construct of the form's kind: break when it is the top level
// (and the form is not EXIT IF), otherwise to its LX_ label.
static std::string exit_jump(int code) {
    long kind = exit_kind(code);
    int level = 0;
    for (int i = cs.top; i > 0 && !level; --i)
        if (cs.level[i].kind == kind) level = i;
    if (!level) error("illegal EXIT");
    if (level == cs.top && kind != CS_IF) return "break;";
    cs_entry &e = cs.level[level];
    if (!e.exit_label) e.exit_label = ++rt.lx_counter;
    return "goto LX_" + std::to_string(e.exit_label) + ";";
}

void harris_statement(int code, long label) {
    switch (code) {
    case SC_WHILE: return while_head();
    case SC_UNTIL: return until_end();
    case SC_LOOP:
        loop_stmt(Hold);
        return cs_push(CS_HLOOP);
    case SC_FOR:
        if (peek_token() == TK_INT) error("illegal label in Harris FOR loop");
        cs_push(CS_HFOR);
        return do_stmt();
    case SC_ENDLOOP: return end_construct(CS_HLOOP, "illegal ENDLOOP", label);
    case SC_ENDWHILE: return end_construct(CS_HWHILE, "illegal ENDWHILE", label);
    case SC_ENDFOR: return end_construct(CS_HFOR, "illegal ENDFOR", label);
    }
    if (code < SC_EXITDOIF) return c_stmt_line(0, exit_jump(code));
    xnode *e = logical_expr("missing or illegal EXIT...IF( expr )");
    std::string jump = exit_jump(code);
    newline_indent(0, Hold);
    ob_puts("if( ", Hold);
    genexpr(e, 1, Hold);
    ob_puts((" ) " + jump).c_str(), Hold);
    end_statement();
}
