// src/stmt/classify_assign.cpp - the assignment test: does a statement that begins with a
// keyword assign to a variable, array element or record field of that name?
//
// Everything the scans read is pushed back, so the handler reads the statement from the place
// where the classifier left it.
#include "stmt/classify.h"

#include <string>
#include <vector>

#include "diag/diag.h"
#include "input/reader.h"
#include "input/token.h"

namespace {

struct ahead_token {
    int cls;
    std::string text;
};

// Tokens read ahead, in reading order.
using lookahead = std::vector<ahead_token>;

int read_ahead(lookahead &seen) {
    char buf[TOKEN_BUF_SIZE];
    int cls = next_token(buf);
    seen.push_back({cls, buf});
    return cls;
}

void push_back_all(const lookahead &seen) {
    for (auto t = seen.rbegin(); t != seen.rend(); ++t)
        if (t->cls != TK_EOF) push_token(t->cls, t->text.c_str());
}

bool ends(int cls) { return cls == TK_EOS || cls == TK_EOF; }

// group = '(' { token | group } ')'. False when the statement ends first.
bool scan_group(lookahead &seen) {
    int depth = 0;
    do {
        int cls = read_ahead(seen);
        if (ends(cls)) return false;
        depth += (cls == '(') - (cls == ')');
    } while (depth > 0);
    return true;
}

// keyword group [group] '=' is an assignment (A(I)(1:3) = ...); anything else after the
// group(s) keeps the keyword.
int group_test(int code) {
    lookahead seen;
    bool closed = scan_group(seen) && (peek_char() != '(' || scan_group(seen));
    int next = closed ? peek_char() : 0;
    push_back_all(seen);
    return next == '=' ? SC_ASSIGNMENT : code;
}

// READ/WRITE '(' control-list ')': as group_test, except that the unit'record form (the first
// item followed directly by an apostrophe) is I/O at once, the apostrophe becoming '@'.
int io_list_test(int code) {
    lookahead seen;
    int depth = 0;
    bool first_item = true;
    do {
        int cls = read_ahead(seen);
        if (ends(cls)) {
            push_back_all(seen);
            return code;
        }
        depth += (cls == '(') - (cls == ')');
        first_item = first_item && !(cls == ',' && depth == 1);
        if (first_item && depth == 1 && seen.size() > 1 && peek_char() == '\'') {
            next_char();
            seen.push_back({'@', "@"});
            push_back_all(seen);
            return code;
        }
    } while (depth > 0);
    int next = peek_char();
    push_back_all(seen);
    return next == '=' ? SC_ASSIGNMENT : code;
}

// The selector form a type keyword takes with -FX=9; "" for keywords that take none.
std::string selector_form(int code) {
    switch (code) {
    case SC_CHARACTER: return "CHARACTER(LEN=n)";
    case SC_INTEGER:
    case SC_REAL:
    case SC_LOGICAL:
    case SC_COMPLEX: return std::string(stmt_name(code)) + "(KIND=n)";
    default: return "";
    }
}

// Without -FX=9 a type keyword and a group are read as an assignment; when no '=' follows the
// group, it was meant as a selector, and the note names the option should the assignment fail.
int selector_refused(int code) {
    std::string form = selector_form(code);
    if (!form.empty() && group_test(code) == code) note_options_needed(form);
    return SC_ASSIGNMENT;
}

} // namespace

int assignment_test(int code) {
    int c = peek_char();
    if (c == '=' || c == '.') return SC_ASSIGNMENT;
    if (c != '(') return code;
    switch (stmt_paren_kind(code)) {
    case PK_GROUP:
        return group_test(code);
    case PK_F90TYPE:
        return opt_on(OPT_FX, '9') ? group_test(code) : selector_refused(code);
    case PK_IOLIST:
        return io_list_test(code);
    case PK_NONE:
        break;
    }
    return SC_ASSIGNMENT;
}
