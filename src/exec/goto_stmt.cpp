// src/exec/goto_stmt.cpp - GO TO in its unconditional, computed and assigned forms.
#include <algorithm>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "exec/branches.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

static char tok[TOKEN_BUF_SIZE];

// X3.9-1978 11.1: GO TO s
static void unconditional() {
    next_token(tok);
    long label = label_ref(tok);
    c_stmt_line(0, strf("goto L_%ld;", label));
}

// The labels of "(s [,s]...)" after the opening parenthesis, a comma before the closing one
// accepted; the closing parenthesis is left to the caller.
static int label_list(long *labels, const char *limit_message) {
    int n = 0;
    while (peek_token() == TK_INT) {
        next_token(tok);
        if (n == MAX_BRANCH_LABELS) limit_error(limit_message);
        labels[n++] = label_ref(tok);
        if (peek_token() != ',') break;
        next_token(tok);
    }
    return n;
}

// X3.9-1978 11.2: GO TO (s [,s]...) [,] i
// An index outside 1..n matches no case: control goes on after the switch.
static void computed() {
    next_token(tok);
    long labels[MAX_BRANCH_LABELS];
    int n = label_list(labels, "too many labels in computed goto");
    if (next_token(tok) != ')') error("missing ')'");
    if (peek_token() == ',') next_token(tok);
    altret_reset();
    xnode *index = parse_expr();
    if (!index || !typ_is_int(index->type)) error("expecting integer expr");
    if (altret_seen()) warn1("*use temp in comp'd GOTO expr to avoid copyout problems*");
    switch_begin(Hold);
    bool narrow = !opts.c_int32 && index->type == F_INT4;
    if (narrow) ob_puts("(int)(", Hold);
    genexpr(index, 1, Hold);
    if (narrow) ob_putc(')', Hold);
    switch_open(Hold);
    end_statement();
    for (int k = 0; k < n; ++k)
        case_line(strf("case %d: goto L_%ld;", k + 1, labels[k]), Hold);
    switch_close(Hold);
}

// The switch on an assigned GO TO's variable, up to its cases.
static void assigned_head(const symbol *var) {
    switch_begin(Hold);
    emit_name(var, Hold);
    switch_open(Hold);
    end_statement();
}

// A value that is none of the labels stops the program instead of falling through.
static void no_label_case(const symbol *var) {
    bool tight = opt_on(OPT_S, 's') || opt_on(OPT_S, 'j');
    std::string name = std::string((var->flags & SF_BYADDR) ? "*" : "") + cref(var, 0);
    case_line(tight ? "default: f_badgoto(" + name + ");" : "default: f_badgoto( " + name + " );",
              Hold);
    switch_close(Hold);
}

// X3.9-1978 11.3: GO TO i [[,] (s [,s]...)]
// Without a list the switch reaches every label ASSIGNed to the variable in the whole routine;
// with one, the list's labels. A list names a variable unknown to the ASSIGN table for it.
static void assigned() {
    next_token(tok);
    std::string name(tok, strnlen(tok, MAX_NAMELEN));
    symbol *var = assign_variable(name.c_str());
    var->flags |= SF_USED;
    bool absent = !assign_find(var);
    if (absent) warn2("assigned goto variable has NOT been assigned");
    if (peek_token() == ',') next_token(tok);
    if (peek_token() == TK_EOS) {
        assign_goto_macro(var);
        assigned_head(var);
        case_line(assign_macro_name(var), Hold);
        return no_label_case(var);
    }
    if (next_token(tok) != '(') error("expecting assigned goto list");
    long labels[MAX_BRANCH_LABELS];
    int n = label_list(labels, "too many labels in assigned goto");
    if (next_token(tok) != ')') error("unexpected character(s)");
    if (absent)
        for (int k = 0; k < n; ++k)
            assign_record(name.c_str(), labels[k]);
    assigned_head(var);
    for (int k = 0; k < n; ++k)
        if (std::find(labels, labels + k, labels[k]) == labels + k)
            case_line(strf("case %ld: goto L_%ld;", labels[k], labels[k]), Hold);
    no_label_case(var);
}

bool goto_stmt() {
    switch (peek_token()) {
    case TK_INT:
        unconditional();
        return true;
    case '(':
        computed();
        return false;
    case TK_NAME:
        assigned();
        return true;
    default:
        error("unexpected character(s)");
    }
}
