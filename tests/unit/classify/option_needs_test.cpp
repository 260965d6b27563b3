// tests/unit/classify/option_needs_test.cpp - the notes that name the options a refused form
// needs agree with the statement table's gates.
#include <gtest/gtest.h>

#include "options/options.h"
#include "stmt/classify.h"

// Every statement that an option enables is named, with that option, by the note table: a gate
// added to the statement table without its note fails here.
TEST(OptionNeeds, EveryGatedStatementHasItsNote) {
    for (int code = 1; code < 1000; ++code) {
        opt_id opt;
        char letter;
        if (!stmt_gate(code, opt, letter)) continue;
        ASSERT_NE(stmt_name(code), nullptr) << code;
        EXPECT_TRUE(form_needs(stmt_name(code), opt, letter))
            << stmt_name(code) << " needs -" << option_table[opt].opt_name << "=" << letter;
    }
}

TEST(OptionNeeds, NoteText) {
    const struct {
        const char *form, *needed;
    } cases[] = {
        {"COMPLEX*16", "-FX=s and -FX=z"},
        {"REAL*16", "-FX=s and -FX=q"},
        {"DOUBLE COMPLEX", "-FX=z"},
        {"INTEGER*2", "-FX=s"},
        {"STRUCTURE", "-FXV=r"},
        {"IMPLICIT NONE", "-FX=m"},
        {"CHARACTER(LEN=n)", "-FX=9"},
        {"LOGICAL(KIND=n)", "-FX=9"},
        {"GOTO", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(options_needed(c.form), c.needed) << c.form;
}
