// tests/unit/expr/expr_fixture.h - common set-up for the expression tests: fresh settings,
// symbol table, node pools and links; console capture; small tree builders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "symbols/symbol.h"

struct ExprTest : ::testing::Test {
    void SetUp() override
    {
        diag = diag_state{};
        diag.error_limit = 1000000;
        opts = settings{};
        diag_hook = diag_hooks{};
        reset();
        reset_expr_links();
        xparse = parse_state{};
        xt_endroutine();
        xt_newstmt();
    }
    void TearDown() override
    {
        xt_endroutine();
        reset();
    }

    // Runs f, returns what it wrote to the console.
    template <class F> static std::string console(F f)
    {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }

    // The message of an error that abandons the statement ("" when f does not throw).
    template <class F> static std::string stmt_error(F f)
    {
        bool thrown = false;
        std::string out = console([&] {
            try {
                f();
            } catch (stmt_abort &) {
                thrown = true;
            }
        });
        return thrown ? out : "";
    }

    // The message of an error that ends the run ("" when f does not end it).
    template <class F> static std::string run_error(F f)
    {
        bool thrown = false;
        std::string out = console([&] {
            try {
                f();
            } catch (run_end &) {
                thrown = true;
            }
        });
        return thrown ? out : "";
    }

    static symbol *name(const char *n, int cls, int type, uint16_t chrlen = 0)
    {
        symbol *s = cls <= CL_VAR ? enter_data(n) : enter(n);
        s->cls = cls;
        s->type = type;
        s->chrlen = chrlen;
        return s;
    }
    static void set_option(opt_id o, char c) { opts.letters[o].set((unsigned char)c); }
};

inline xnode *num(const char *text, int type = F_INT4) { return snode(XN_NUM, type, text); }
inline xnode *neg(xnode *x) { return unode(XN_MINUS, x->type, x); }
inline xnode *paren(xnode *x) { return unode(XN_PAREN, x->type, x); }
