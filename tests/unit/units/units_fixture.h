// tests/unit/units/units_fixture.h - program-unit statements fed through the card reader and
// tokenizer as the routine driver would after reading their keyword, and the writers' text.
#pragma once

#include "support/fixtures.h"
#include "../symbols/sym_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/xtree.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/units.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// The symbol-table fixture, plus the routine state, the entry list and a reader.
struct UnitsTest : SymTest {
    void SetUp() override
    {
        SymTest::SetUp();
        ob_set_enabled(Passthru, true);
        static outbuf *scratch = create_outbuf(16384, "Out");
        out = scratch;
        rt = routine_state{};
        runu = run_units{};
        fst = file_state{};
        reset_entries();
        reset_unit_links();
        set_no_comments(true);
        init_reader();
        xt_endroutine();
    }
    // A new routine with default settings, inside one test.
    void fresh()
    {
        opts = settings{};
        diag = diag_state{};
        rt = routine_state{};
        reset();
        implicit_reset();
        reset_entries();
        ob_reset(Hold);
        ob_set_enabled(Hold, true);
    }
    void TearDown() override
    {
        reset_include_stack();
        reset_reader();
        reset_tokenizer();
        xt_endroutine();
        reset_entries();
        SymTest::TearDown();
    }


    // Runs `handler` over card text (the statement after its keyword, continuation cards
    // included) and returns the console text; a statement error ends the handler quietly.
    template <class F> std::string run(const std::string &cards, F handler)
    {
        reset_include_stack();
        reset_reader();
        reset_tokenizer();
        std::ofstream("t.f", std::ios::binary) << cards;
        testing::internal::CaptureStdout();
        push_source("t.f", "");
        open_source_reading();
        diag_hook.position = nullptr;
        xt_newstmt();
        try {
            handler();
        } catch (stmt_abort &) {
        } catch (run_end &) {
        }
        return testing::internal::GetCapturedStdout();
    }
    template <class F> std::string stmt(const std::string &rest, F handler)
    {
        return run("      " + rest + "\n", handler);
    }
    // A type statement after the header, as the driver reads it.
    void type(int keyword, const std::string &rest)
    {
        stmt(rest, [&] {
            int len = keyword == KW_CHARACTER ? char_length() : length_spec(keyword);
            if (keyword == KW_CHARACTER && len == 0) len = 1;
            typestmt(keyword, len, rt.unit_kind);
        });
    }
    // Text a writer leaves in the scratch buffer.
    template <class F> std::string text(F writer)
    {
        ob_reset(out);
        writer(out);
        return ob_text(out);
    }
    std::string header(int entry = 0)
    {
        return text([&](outbuf *ob) { write_header(entry, ob); });
    }

    outbuf *out = nullptr;
    scratch_dir scratch{"korva_units"};
};
