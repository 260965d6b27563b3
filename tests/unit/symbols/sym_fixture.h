// tests/unit/symbols/sym_fixture.h - a clean symbol table, settings and console for each test.
#pragma once

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// Before each test, resets settings, diagnostics state and hooks, the output buffers with Hold
// enabled, the symbol table and the implicit rules. The table is cleared again after each test.
// console returns whatever the callable prints to stdout, captured through googletest.
struct SymTest : ::testing::Test {
    void SetUp() override
    {
        opts = settings{};
        diag = diag_state{};
        diag_hook = diag_hooks{};
        create_buffers();
        setup_buffers_for_file(nullptr);
        ob_set_enabled(Hold, true);
        reset();
        implicit_reset();
    }
    void TearDown() override { reset(); }

    template <class F> static std::string console(F f)
    {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
};
