// src/stmt/interface_stmt.cpp - the INTERFACE block (-FX=9): its FUNCTION and SUBROUTINE headers
// declare procedures of the routine; their bodies are skipped up to END INTERFACE.
#include <cstring>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "input/reader.h"
#include "input/token.h"
#include "options/settings.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/prototypes.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "stmt/units.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

namespace {

// Where the block is: between interface bodies, or inside one (of a FUNCTION or SUBROUTINE).
struct interface_state {
    int body = 0;  // 0, SC_FUNCTION or SC_SUBROUTINE
};

symbol *interface_name(bool function)
{
    char text[TOKEN_BUF_SIZE];
    if (next_token(text) != TK_NAME) error("expecting name");
    symbol *s = lookup(text);
    if (!s) s = enter(text);
    if (s->cls != CL_NONE && s->cls != CL_PROC)
        errorf(function ? "interface function %s previously classified" : "interface subroutine %s previously classified", s->name);
    drop_dataobj(s);
    s->obj = nullptr;
    s->cls = CL_PROC;
    // Declared in C like any procedure the routine references (a prototype, when the table
    // has one, replaces that at its first reference): without, C would take it for an int
    // function.
    s->flags |= SF_DECL;
    return s;
}

// The dummy names in parentheses are skipped, their commas checked.
void skip_dummy_names(bool function)
{
    char text[TOKEN_BUF_SIZE];
    if (peek_token() != '(') {
        if (function) warn1("missing function arg list");
        return;
    }
    next_token(text);
    if (peek_token() == ')') {
        next_token(text);
        return;
    }
    for (;;) {
        int t = next_token(text);
        if (t != TK_NAME && t != '*') error("expecting name");
        t = next_token(text);
        if (t == ')') return;
        if (t != ',') error("expecting comma");
    }
}

void interface_function(int keyword, int length)
{
    symbol *s = interface_name(true);
    if (!keyword) error("FUNCTION stmt must be typed in Interface, (subset f90)");
    length = function_name_length(keyword, length);
    int type = type_map(keyword, length);
    if (s->type && s->type != type) errorf("interface function %s previously typed", s->name);
    s->type = (uint8_t)type;
    if (type == F_CHAR) s->chrlen = (uint16_t)(length ? length : 1);
    if (opts.vendor == VND_MS) ms_attributes(s);
    skip_dummy_names(true);
    proc_suffix(s);
}

void interface_subroutine()
{
    symbol *s = interface_name(false);
    if (s->type && s->type != F_SUBR) errorf("interface subroutine %s previously typed", s->name);
    s->type = F_SUBR;
    if (opts.vendor == VND_MS) ms_attributes(s);
    skip_dummy_names(false);
    proc_suffix(s);
}

// END of an interface body must say which.
void body_end(int body)
{
    char word[TOKEN_BUF_SIZE];
    if (peek_token() != TK_NAME) error("expecting interface END FUNCTION or END SUBROUTINE");
    next_token(word);
    // Blanks mean nothing: "END FUNCTION G" reads as the one name "functiong".
    if (body == SC_FUNCTION && strncmp(word, "function", 8) != 0) error("expecting END FUNCTION");
    if (body == SC_SUBROUTINE && strncmp(word, "subroutine", 10) != 0) error("expecting END SUBROUTINE");
}

// One header between bodies; the state enters the body before anything can fail.
void interface_header(interface_state &st, int code)
{
    int keyword = 0, length = 0;
    if (code >= SC_TYPE_FIRST && code <= SC_TYPE_LAST) {
        length = statement_length(code);
        if (is_typed_function(code) == SC_FUNCTION) {
            keyword = code;
            code = SC_FUNCTION;
        }
    }
    if (code == SC_FUNCTION) {
        st.body = SC_FUNCTION;
        interface_function(keyword, length);
    } else if (code == SC_SUBROUTINE) {
        st.body = SC_SUBROUTINE;
        interface_subroutine();
    } else {
        error("expecting FUNCTION/SUBROUTINE in interface");
    }
}

// One statement of the block; false at END INTERFACE (its end stays for the statement loop).
bool interface_statement(interface_state &st, int code)
{
    if (st.body) {
        if (code == SC_END) {
            int body = st.body;
            st.body = 0;
            body_end(body);
        }
        return true;
    }
    if (code == SC_ENDINTERFACE) return false;
    interface_header(st, code);
    return true;
}

}  // namespace

void stmt_interface()
{
    interface_state st;
    char text[TOKEN_BUF_SIZE];
    next_token(text);  // the end of the INTERFACE statement
    for (;;) {
        peek_char();
        label_text();
        xt_newstmt();
        int code = classify(false);
        if (code == TK_EOF) error("missing END INTERFACE");
        if (code == TK_EOS) continue;
        bool more = true;
        try {
            // An INCLUDE goes on reading in the file it opens: its end is read there.
            if (code == SC_INCLUDE) {
                stmt_include();
                continue;
            }
            more = interface_statement(st, code);
        } catch (const stmt_abort &) {
        }
        if (peek_token() != TK_EOS && peek_token() != ';') skip_statement();
        if (!more) return;
        next_token(text);
    }
}
