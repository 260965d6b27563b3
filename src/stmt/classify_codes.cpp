// src/stmt/classify_codes.cpp - what the statement code table says about one code: its text,
// the option that enables it, and how '(' after its keyword is read.
#include "stmt/classify.h"

namespace {

struct code_row {
    int code;
    const char *text;
    paren_kind paren;
    opt_id opt;
    char letter;
};

constexpr code_row code_rows[] = {
#define KORVA_STMT_ROW(name, code, text, paren, opt, letter) {code, text, paren, opt, letter},
    KORVA_STMT_CODES(KORVA_STMT_ROW)
#undef KORVA_STMT_ROW
};

const code_row *row_of(int code) {
    for (const code_row &r : code_rows)
        if (r.code == code) return &r;
    return nullptr;
}

} // namespace

const char *stmt_name(int code) {
    const code_row *r = row_of(code);
    return r ? r->text : nullptr;
}

bool stmt_enabled(int code) {
    const code_row *r = row_of(code);
    return !r || r->opt == NO_OPT || opt_on(r->opt, r->letter);
}

bool stmt_gate(int code, opt_id &opt, char &letter) {
    const code_row *r = row_of(code);
    if (!r || r->opt == NO_OPT) return false;
    opt = r->opt;
    letter = r->letter;
    return true;
}

paren_kind stmt_paren_kind(int code) {
    const code_row *r = row_of(code);
    return r ? r->paren : PK_NONE;
}
