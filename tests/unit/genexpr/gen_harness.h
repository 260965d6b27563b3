// tests/unit/genexpr/gen_harness.h - FORTRAN expressions through the real reader, tokenizer and
// parser, then written as C by genexpr: "expression -> C text" rows over a set of declared names.
#pragma once

#include <string>
#include <vector>

#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/parse_harness.h"
#include "output/outbuf.h"
#include "symbols/temps.h"

struct GenTest : ParseTest {
    outbuf *ob = nullptr;
    static inline int complex_marks = 0;

    void SetUp() override
    {
        ParseTest::SetUp();
        ob = create_outbuf(16384, "Test");
        gx = genexpr_state{};
        complex_marks = 0;
        xlink.in_executable = [] { return true; };
        xlink.complex_used = [] { complex_marks++; };
        temps_install();
        temps_newroutine();
        declare();
    }
    void TearDown() override
    {
        free(ob->ob_start);
        free(ob);
        ParseTest::TearDown();
    }

    // The names the rows use.
    void declare()
    {
        for (const char *n : {"i", "j", "k", "n"}) name(n, CL_VAR, F_INT4);
        name("k2", CL_VAR, F_INT2);
        name("k8", CL_VAR, F_INT8);
        name("b", CL_VAR, F_INT1, 1);
        for (const char *n : {"x", "y"}) name(n, CL_VAR, F_REAL);
        name("d", CL_VAR, F_DBL);
        for (const char *n : {"z", "w"}) name(n, CL_VAR, F_CPLX);
        name("zd", CL_VAR, F_DCPLX);
        for (const char *n : {"l", "m", "lo"}) name(n, CL_VAR, F_LOG4);
        name("c", CL_VAR, F_CHAR, 4);
        name("c3", CL_VAR, F_CHAR, 3);
        name("c80", CL_VAR, F_CHAR, 80);
        name("cf", CL_VAR, F_CHAR, 8)->flags |= SF_FIXSTR;
        name("c1", CL_VAR, F_CHAR, 1)->flags |= SF_FIXSTR;
        name("cs", CL_VAR, F_CHAR, CHRLEN_ASSUMED)->flags |= SF_FIXSTR | SF_DUMMY | SF_BYADDR;
        name("p", CL_VAR, F_REAL)->flags |= SF_DUMMY | SF_BYADDR;
        name("np", CL_PARAM, F_INT4)->flags |= SF_MACRO;
        name("cp", CL_PARAM, F_CHAR, 4)->flags |= SF_MACRO;
        name("cq", CL_PARAM, F_CHAR, 2)->flags |= SF_MACRO;
        name("f", CL_PROC, F_REAL);
        sym_data(name("a", CL_ARRAY, F_REAL))->ndims = 2;
    }

    // The tree of `text`, or null with the parser's message in `message`.
    xnode *tree(const std::string &text, std::string *message = nullptr)
    {
        static xnode *parsed_tree;
        parsed_tree = nullptr;
        parsed p = parse(text, [] { return parsed_tree = parse_expr(); });
        if (message) *message = p.tree == "abandoned" || p.tree == "run ended" ? first_message(p.console) : "";
        return p.rest.empty() ? parsed_tree : nullptr;
    }

    // genexpr of a tree as a statement of its own: the C text, or the first message when writing
    // it abandoned the statement; `console` receives what was shown.
    std::string c_of(const xnode *t, int whole = 1, std::string *console = nullptr)
    {
        ob_reset(ob);
        temps_newstmt();
        bool abandoned = false;
        testing::internal::CaptureStdout();
        try {
            genexpr(t, whole, ob);
        } catch (stmt_abort &) {
            abandoned = true;
        }
        std::string shown = testing::internal::GetCapturedStdout();
        if (console) *console = shown;
        return abandoned ? first_message(shown) : ob_text(ob);
    }

    // The C text of a FORTRAN expression (whole), or the parser's message.
    std::string c(const std::string &text, std::string *console = nullptr)
    {
        std::string message;
        xnode *t = tree(text, &message);
        if (!t) return message.empty() ? "(not one expression)" : message;
        return c_of(t, 1, console);
    }

    // A name's variable leaf, for trees built by hand.
    static xnode *var(const char *n) { return vnode(lookup(n)); }
};

struct gen_row {
    const char *in;
    const char *out;
};

inline void check_rows(GenTest &t, const std::vector<gen_row> &rows)
{
    for (const gen_row &r : rows) EXPECT_EQ(t.c(r.in), r.out) << r.in;
}
