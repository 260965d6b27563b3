// tests/unit/symbols/decl_harness.h - feeds one declaration statement at a time through the card
// reader and tokenizer to the type-statement and IMPLICIT readers, as the routine driver would
// after reading the statement keyword.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "expr/xtree.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "support/fixtures.h"
#include "sym_fixture.h"

struct DeclTest : SymTest {
    void SetUp() override
    {
        SymTest::SetUp();
        set_no_comments(true);
        init_reader();
        xt_endroutine();
    }
    void TearDown() override
    {
        reset_include_stack();
        reset_reader();
        reset_tokenizer();
        xt_endroutine();
        SymTest::TearDown();
    }

    // Runs `handler` over the statement text that follows the keyword; returns the console text.
    template <class F> std::string stmt(const std::string &rest, F handler)
    {
        reset_include_stack();
        reset_reader();
        reset_tokenizer();
        std::ofstream("t.f", std::ios::binary) << "      " << rest << "\n";
        return console([&] {
            push_source("t.f", "");
            open_source_reading();
            diag_hook.position = nullptr;  // messages without location blocks
            xt_newstmt();
            try {
                handler();
            } catch (stmt_abort &) {
            }
        });
    }
    // A type statement: `rest` is what follows the keyword, the length included.
    std::string type(int keyword, const std::string &rest, bool f90 = false)
    {
        return stmt(rest, [&] {
            int len = keyword == KW_CHARACTER ? (f90 ? char_length90() : char_length())
                                              : length_spec(keyword);
            if (keyword == KW_CHARACTER && len == 0) len = 1;
            f90 ? typestmt90(keyword, len, 580) : typestmt(keyword, len, 580);
        });
    }
    std::string implicit(const std::string &rest) { return stmt(rest, [] { implicit_stmt(); }); }

    scratch_dir scratch{"korva_decl"};
};

// What a name ended with: "type/chrlen/flags" with flags as letters (F fixed-length, M macro,
// A by address), or "-" when the name is not in the table.
inline std::string typed(const char *name)
{
    symbol *s = lookup(name);
    if (!s) return "-";
    std::string out = std::to_string(s->type) + "/" + std::to_string(s->chrlen) + "/";
    if (s->flags & SF_FIXSTR) out += 'F';
    if (s->flags & SF_MACRO) out += 'M';
    if (s->flags & SF_BYADDR) out += 'A';
    return out;
}
