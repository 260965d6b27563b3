// src/stmt/harris_blocks.cpp - Harris structured statements (-FOR=har): WHILE, LOOP, FOR and
// their ends, DO ... UNTIL, and the EXIT/ESCAPE forms with their LX_ labels.
#include <string>

#include "diag/diag.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/pending_handlers.h"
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
    if (kind == CS_HFOR) do_pop();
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
    case SC_WHILE: not_yet_translated("WHILE");
    case SC_UNTIL: not_yet_translated("UNTIL");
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
    if (code >= SC_EXITDOIF) not_yet_translated("EXIT ... IF");
    c_stmt_line(0, exit_jump(code));
}
