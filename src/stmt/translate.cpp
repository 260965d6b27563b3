// src/stmt/translate.cpp - translating one source file. For now every file gets its head and
// each statement is read, classified and skipped; routines are not translated yet.
#include "stmt/translate.h"

#include "diag/diag.h"
#include "input/reader.h"
#include "input/token.h"
#include "stmt/file_start.h"

static long statements;

long statement_count() { return statements; }

// Reads the rest of the statement.
static void skip_statement() {
    char text[TOKEN_BUF_SIZE];
    for (int t = next_token(text); t != TK_EOS && t != TK_EOF; t = next_token(text)) {
    }
}

void translate_file(int) {
    write_file_head();
    char text[TOKEN_BUF_SIZE];
    for (;;) {
        try {
            label_text();
            int t = peek_token();
            if (t == TK_EOF) return;
            if (t == TK_EOS) {
                next_token(text);
                continue;
            }
            ++statements;
            skip_statement();
        } catch (const stmt_abort &) {
        }
    }
}
