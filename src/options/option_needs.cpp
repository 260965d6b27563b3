// src/options/option_needs.cpp - the forms refused while an option is off, and the options
// each one needs: the text of the note that follows such a refusal.
#include <iterator>
#include <string_view>

#include "options/options.h"

namespace {

struct option_letter {
    opt_id opt;
    char letter; // as the help display writes it
};

struct need_row {
    const char *form;       // as the note names it
    option_letter needs[2]; // every option the form needs; unused slots have letter 0
};

// Statements carry the statement table's names (stmt_name), types their FORTRAN spelling.
constexpr need_row need_rows[] = {
    {"IMPLICIT NONE", {{OPT_FX, 'm'}}},
    {"DO WHILE", {{OPT_FX, 'm'}}},
    {"END DO", {{OPT_FX, 'm'}}},
    {"DO without a label", {{OPT_FX, 'm'}}},
    {"INCLUDE", {{OPT_FX, 'm'}}},
    {"NAMELIST", {{OPT_FX, 'n'}}},
    {"STRUCTURE", {{OPT_FXV, 'r'}}},
    {"RECORD", {{OPT_FXV, 'r'}}},
    {"AUTOMATIC", {{OPT_FXS, 'a'}}},
    {"STATIC", {{OPT_FXS, 'a'}}},
    {"ALLOCATABLE", {{OPT_FX, '9'}}},
    {"ALLOCATE", {{OPT_FX, '9'}}},
    {"DEALLOCATE", {{OPT_FX, '9'}}},
    {"ENCODE", {{OPT_FX, 'e'}}},
    {"DECODE", {{OPT_FX, 'e'}}},
    {"POINTER", {{OPT_FXS, 'p'}}},
    {"OPTIONS", {{OPT_FXV, 'o'}}},
    {"DELETE", {{OPT_FXV, 'n'}}},
    {"REWRITE", {{OPT_FXV, 'n'}}},
    {"UNLOCK", {{OPT_FXV, 'n'}}},
    {"FIND", {{OPT_FXV, 'e'}}},
    {"INTERFACE", {{OPT_FX, '9'}}},
    {"END FUNCTION", {{OPT_FX, '9'}}},
    {"END SUBROUTINE", {{OPT_FX, '9'}}},
    {"END PROGRAM", {{OPT_FX, '9'}}},
    {"NULLIFY", {{OPT_FX, '9'}}},
    {"TARGET", {{OPT_FX, '9'}}},
    {"VIRTUAL", {{OPT_FXV, 'v'}}},
    {"ACCEPT", {{OPT_FXV, 'A'}}},
    {"BYTE", {{OPT_FX, 'b'}}},
    {"DOUBLE COMPLEX", {{OPT_FX, 'z'}}},
    {"COMPLEX*16", {{OPT_FX, 's'}, {OPT_FX, 'z'}}},
    {"REAL*16", {{OPT_FX, 's'}, {OPT_FX, 'q'}}},
    {"BOZ constant in DATA", {{OPT_FX, 'm'}}},
    {"CHARACTER(LEN=n)", {{OPT_FX, '9'}}},
};

// Any other length specification (INTEGER*2, LOGICAL*1, REAL*8, ...).
constexpr need_row length_spec_row = {"TYPE*n", {{OPT_FX, 's'}}};

// A KIND selector after any type keyword (INTEGER(KIND=n), REAL(KIND=n), ...).
constexpr need_row kind_selector_row = {"TYPE(KIND=n)", {{OPT_FX, '9'}}};
constexpr std::string_view kind_suffix = "(KIND=n)";

const need_row *row_of(const std::string &form) {
    for (const need_row &r : need_rows)
        if (form == r.form) return &r;
    if (form.ends_with(kind_suffix)) return &kind_selector_row;
    return form.find('*') != std::string::npos ? &length_spec_row : nullptr;
}

} // namespace

std::string options_needed(const std::string &form) {
    const need_row *r = row_of(form);
    std::string text;
    for (size_t i = 0; r && i < std::size(r->needs) && r->needs[i].letter; ++i) {
        if (i) text += " and ";
        text +=
            std::string("-") + option_table[r->needs[i].opt].opt_name + "=" + r->needs[i].letter;
    }
    return text;
}

bool form_needs(const std::string &form, opt_id opt, char letter) {
    const need_row *r = row_of(form);
    for (size_t i = 0; r && i < std::size(r->needs) && r->needs[i].letter; ++i)
        if (r->needs[i].opt == opt && (r->needs[i].letter | 0x20) == (letter | 0x20)) return true;
    return false;
}
