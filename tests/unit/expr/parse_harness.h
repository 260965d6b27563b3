// tests/unit/expr/parse_harness.h - parses FORTRAN expressions read through the card reader and
// the tokenizer, and shows the tree, what was left of the statement, and the console text.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "expr_fixture.h"
#include "support/fixtures.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "symbols/typestmt.h"

// Card form: the text from column 7, continued in column 6 every 66 characters.
inline std::string card_text(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i == 0 || i < text.size(); i += 66)
        out += (i == 0 ? "      " : "     &") + text.substr(i, 66) + "\n";
    return out;
}

struct parsed {
    std::string tree;      // xshow with types, "none", or "abandoned" / "run ended"
    std::string rest;      // tokens left before the end of the statement
    std::string console;   // messages
};

struct ParseTest : ExprTest {
    scratch_dir scratch{"korva_expr"};
    void SetUp() override
    {
        ExprTest::SetUp();
        opts.max_continuations = 1024;
        open_front_end("t.f");
        implicit_reset();
        diag.error_limit = 1000000;
    }
    void TearDown() override
    {
        close_front_end();
        ExprTest::TearDown();
    }

    // Parses `text` with `entry` (parse_expr unless told otherwise).
    parsed parse(const std::string &text, xnode *(*entry)() = parse_expr, bool types = true)
    {
        std::ofstream("t.f", std::ios::binary) << card_text(text);
        push_source("t.f", "");
        open_source_reading();
        label_text();
        xt_newstmt();
        parsed p;
        testing::internal::CaptureStdout();
        try {
            xnode *t = entry();
            p.tree = t ? xshow(t, types) : "none";
            char buf[TOKEN_BUF_SIZE];
            for (int c; (c = next_token(buf)) != TK_EOS && c != TK_EOF;)
                p.rest += (p.rest.empty() ? "" : " ") + (buf[0] ? std::string(buf) : c < 256 ? std::string(1, (char)c) : "<" + std::to_string(c) + ">");
        } catch (stmt_abort &) {
            p.tree = "abandoned";
        } catch (run_end &) {
            p.tree = "run ended";
        }
        p.console = testing::internal::GetCapturedStdout();
        reset_include_stack();
        reset_reader();
        reset_tokenizer();
        xparse.depth = 0;
        return p;
    }
    // The tree without types, or the first message when there is none.
    std::string shape(const std::string &text)
    {
        parsed p = parse(text, parse_expr, false);
        if (p.tree == "abandoned" || p.tree == "run ended") return first_message(p.console);
        return p.rest.empty() ? p.tree : p.tree + " | " + p.rest;
    }
    static std::string first_message(const std::string &console)
    {
        for (const char *tag : {"LIMIT ERROR: ", "ERROR: ", "WARNING: "}) {
            size_t at = console.find(tag);
            if (at == std::string::npos) continue;
            size_t end = console.find('\n', at);
            return console.substr(at, end - at);
        }
        return console;
    }
};
