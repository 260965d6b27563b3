// tests/unit/classify/classify_harness.h - runs the classifier over FORTRAN statements read
// through the card reader and the tokenizer, and records what it leaves in the token stream.
#pragma once

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "stmt/classify.h"
#include "stmt/routine.h"

// What one classify() call gave.
struct classified {
    int code = 0;
    std::string keyword;   // stmt_keyword()
    std::string construct; // construct_name
    std::string rest;      // the statement's remaining tokens, blank-separated
};

// A token as the rest of a statement shows it: its text, or its character, or <class>.
inline std::string shown_token(int cls, const char *text) {
    if (*text) return text;
    if (cls > 32 && cls < 127) return std::string(1, (char)cls);
    return "<" + std::to_string(cls) + ">";
}

// Reads the rest of the current statement (blank-skipping mode), newline consumed.
inline std::string rest_of_statement() {
    std::string rest;
    char text[TOKEN_BUF_SIZE];
    for (int cls; (cls = next_token(text)) != TK_EOS && cls != TK_EOF;)
        rest += (rest.empty() ? "" : " ") + shown_token(cls, text);
    return rest;
}

// Opens `source` (a whole file's text) as the primary source.
inline void open_text(const std::string &source) {
    std::ofstream("t.f", std::ios::binary) << source;
    push_source("t.f", "");
    open_source_reading();
}

// Classifies the first statement of `source`, with the assignment test unless told otherwise.
inline classified classify_text(const std::string &source, bool assignment_test = true) {
    open_text(source);
    label_text();
    classified c;
    c.code = classify(assignment_test);
    c.keyword = stmt_keyword();
    c.construct = construct_name;
    if (c.code != TK_EOS && c.code != TK_EOF) c.rest = rest_of_statement();
    return c;
}

// A statement in card form: the text from column 7.
inline std::string stmt_line(const std::string &text) { return "      " + text + "\n"; }


// Every test starts in an empty scratch folder with default settings, the predefined macros
// (the reserved-word renaming) and a fresh reader, tokenizer and classifier.
class ClassifyTest : public testing::Test {
  protected:
    void SetUp() override {
        opts = settings{};
        diag = diag_state{};
        fst = file_state{};
        open_front_end("t.f");
        init_keywords();
        reset_classifier();
    }
    void TearDown() override { close_front_end(); }
    scratch_dir scratch{"korva_classify"};
};
