// tests/unit/symbols/stmt_functions_test.cpp - statement functions: the #define line, the
// dummies' life during the definition, the errors, references, and the routine's macro list.
#include "decl_harness.h"

#include "expr/expr_links.h"
#include "symbols/stmt_functions.h"

// Tests statement-function definitions, their references and the per-routine list of macros to
// undefine. definition imitates the assignment reader: it reads the function's name and enters it
// if it is new. It then classifies the name as a statement function with its implicit type, and
// only after that calls stmt_function to read the rest. define clears Hold before each run because
// the #define line is written there. SetUp also starts a new macro list, so undefs from another
// test cannot appear.
struct StmtFunctions : DeclTest {
    void SetUp() override
    {
        DeclTest::SetUp();
        macros_newroutine();
        ob_reset(Hold);
    }
    // The statement's name is classified as the assignment reader does before the definition.
    static void definition()
    {
        char name[TOKEN_BUF_SIZE];
        next_token(name);
        symbol *f = lookup(name);
        if (!f) f = enter(name);
        f->cls = CL_SFUNC;
        implicit_type(f);
        stmt_function(f);
    }
    std::string define(const std::string &text)
    {
        ob_reset(Hold);
        return stmt(text, definition);
    }
};

TEST_F(StmtFunctions, DefinitionIsAMacroOfTheConvertedRightSide)
{
    type(KW_REAL, " x");
    lookup("x")->flags |= SF_BYADDR;
    EXPECT_EQ(define("f(x, k) = x*2 + y"), "");
    // The dummies are written in lower case as macro parameters, and the right side of a REAL
    // function is wrapped in a (float) cast. y is not a dummy, so it is left as written and
    // becomes a variable.
    EXPECT_STREQ(ob_text(Hold), "#define F(x,k)\t((float)((x)*2 + y))\n");
    symbol *f = lookup("f");
    EXPECT_EQ(f->flags & (SF_MACRO | SF_DECL), SF_MACRO);
    symbol *x = lookup("x");
    EXPECT_EQ(x->cls, CL_NONE);   // the local keeps what it was
    EXPECT_EQ(x->flags & SF_BYADDR, SF_BYADDR);
    EXPECT_EQ(lookup("k"), nullptr);   // a new dummy is gone again
    EXPECT_EQ(lookup("y")->cls, CL_VAR);
}

TEST_F(StmtFunctions, CharacterFunctionValueTakesItsDeclaredLength)
{
    type(KW_CHARACTER, "*4 c");
    EXPECT_EQ(define("c() = 'ab'"), "");
    // The declared length 4 pads the value through ntSpad.
    EXPECT_STREQ(ob_text(Hold), "#define C()\t(ntSpad(\"ab\",4))\n");
}

TEST_F(StmtFunctions, DefinitionErrorsLeaveTheDummiesAsTheyWere)
{
    struct row {
        const char *text, *message;
    } rows[] = {
        {"f(a, ) = 1", "missing implied stmt funct arg"},
        {"f(a, 1) = 1", "unexpected character(s)"},
        {"f(a b) 1", "expecting '='"},
        {"f(a) = ", "missing RHS of stmt funct, bad expr"},
        {"f(a) = 'x'", "use conversion function to char type for stmt funct definition"},
        {"f(a) = a + 1 )", "unexpected char(s) following statement: )"},
    };
    // Each row starts from a cleared table holding a REAL a. After the error, a must still be
    // unclassified, and b, which only ever appeared as a dummy, must not remain.
    for (const row &r : rows) {
        reset();
        type(KW_REAL, " a");
        EXPECT_EQ(define(r.text), "\nERROR: " + std::string(r.message) + "\n") << r.text;
        EXPECT_EQ(lookup("a")->cls, CL_NONE) << r.text;
        EXPECT_EQ(lookup("b"), nullptr) << r.text;
    }
}

TEST_F(StmtFunctions, SeventeenDummiesEndTheRun)
{
    std::string sixteen = "f(a1";
    for (int i = 2; i <= MAX_SFUNC_ARGS; i++) sixteen += ",a" + std::to_string(i);
    // MAX_SFUNC_ARGS dummies are accepted. One more is fatal: the message is printed and run_end
    // is thrown.
    EXPECT_EQ(define(sixteen + ") = a1"), "");
    std::string out = stmt(sixteen + ",a17) = a1", [] { EXPECT_THROW(definition(), run_end); });
    EXPECT_NE(out.find("too many stmt function arguments"), std::string::npos);
    // Even on the fatal path the dummies are removed again.
    EXPECT_EQ(lookup("a1"), nullptr);
}

TEST_F(StmtFunctions, ReferencesWriteTheMacroCall)
{
    symbol *f = enter("f");
    f->cls = CL_SFUNC;
    f->flags |= SF_MACRO;
    xnode *none = fnode(f, lnode(XN_NOARGS, 0, nullptr));
    xnode *a = argnode(XN_ARGVAL, digit_leaf(1, F_INT4));
    a->right = argnode(XN_ARGVAL, digit_leaf(2, F_INT4));
    xnode *two = fnode(f, a);
    auto text = [](const xnode *n) {
        ob_reset(Temp);
        write_sfunc_ref(n, Temp);
        return std::string(ob_text(Temp));
    };
    // A call with no arguments gives empty parentheses. By default the arguments are spaced out,
    // and the s s option writes them packed.
    EXPECT_EQ(text(none), "F()");
    EXPECT_EQ(text(two), "F( 1, 2 )");
    on(OPT_S, "s");
    EXPECT_EQ(text(two), "F(1,2)");
}

TEST_F(StmtFunctions, MacroListIsUndefinedNewestFirstOnce)
{
    symbol *f = enter("f"), *g = enter_data("g");
    f->flags |= SF_MACRO;
    g->flags |= SF_MACRO;
    g->cls = CL_ARRAY;
    sym_data(g)->oflags |= OF_ALLOCATABLE;
    add_routine_macro(f);
    add_routine_macro(g);
    add_routine_macro(f);
    ob_reset(Temp);
    write_macro_undefs(Temp);
    // f is added twice but undefined once, and the list is written newest first. The allocatable
    // array g also has its NELEM_ macro undefined.
    EXPECT_STREQ(ob_text(Temp), "#undef\tG\n#undef\tNELEM_G\n#undef\tF\n");
    // A new routine starts an empty list.
    macros_newroutine();
    ob_reset(Temp);
    write_macro_undefs(Temp);
    EXPECT_STREQ(ob_text(Temp), "");
}

TEST_F(StmtFunctions, The501stMacroOfARoutineEndsTheRun)
{
    // Fills the list to MAX_ROUTINE_MACROS, so the next addition is fatal.
    for (int i = 0; i < MAX_ROUTINE_MACROS; i++) add_routine_macro(enter(("m" + std::to_string(i)).c_str()));
    symbol *last = enter("last");
    std::string out = console([&] { EXPECT_THROW(add_routine_macro(last), run_end); });
    EXPECT_NE(out.find("too many local definitions"), std::string::npos);
}
