// tests/unit/pp/pp_test.cpp - macros, expansion, built-ins, conditional translation, constant
// expressions, metacommand variables, include and options lines, through the token stream.
#include <cstdlib>
#include <strings.h>

#include "tokenizer/token_stream.h"

// The token stream of a source, the end of the file ("|10|-1") left off.
static std::string stream(const std::string &text, std::vector<std::string> options = {}) {
    // The tail is cut only when it is present, so a stream that stops early because of an error is
    // returned whole and fails the comparison visibly.
    std::string t = run_tokens(text, std::move(options)).tokens;
    const std::string tail = "|10|-1";
    if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
        t.erase(t.size() - tail.size());
    return t;
}

struct pp_case {
    const char *name;
    const char *text;
    const char *tokens;
    // Defaults to empty, so most cases give only a name, the source and the expected stream.
    std::vector<std::string> options = {};
};

TEST(Preprocessor, Macros) {
    // Each command line leaves a bare 10 of its own, which is why the cases that define macros
    // start with extra 10s. Expansion happens at the point of use: in "rescanned", A is defined
    // before B yet X = A gives 2+1. A missing argument expands to nothing, and #inline wraps both
    // its argument and its result in parentheses. C keywords gain a trailing underscore. Blanks
    // inside names vanish, so X A B is the single name xab and AB is not expanded.
    const pp_case cases[] = {
        {"object macro", "#define N 100\n      DIMENSION A(N)\n",
         "10|20 dimensiona|40 (|21 100|41 )|10"},
        {"';' makes statements", "#define SWAP(a,b) T=a;a=b;b=T\n      SWAP(X,Y)\n",
         "10|20 t|61 =|20 x|10|20 x|61 =|20 y|10|20 y|61 =|20 t|10"},
        {"inline macro", "#inline real half(x) x/2\n      Y = half(A+B)\n",
         "10|20 y|61 =|20 real|40 (|40 (|20 a|43 +|20 b|41 )|47 /|21 2|41 )|10"},
        {"reserved words", "      int = while\n", "20 int_|61 =|20 while_|10"},
        {"rescanned", "#define A B+1\n#define B 2\n      X = A\n", "10|10|20 x|61 =|21 2|43 +|21 1|10"},
        {"undef", "#define N 1\n#undef N\n      X = N\n", "10|10|20 x|61 =|20 n|10"},
        {"undef reads the name as written", "#define N M\n#define M 2\n#undef N\n      X = N + M\n",
         "10|10|10|20 x|61 =|20 n|43 +|21 2|10"},
        {"redefine", "#define N 1\n#define N 2\n      X = N\n", "10|10|20 x|61 =|21 2|10"},
        {"empty body", "#define E\n      X = 1 + E\n", "10|20 x|61 =|21 1|43 +|10"},
        {"fewer args", "#define F(a,b) a+b\n      X = F(1)\n", "10|20 x|61 =|21 1|43 +|10"},
        {"nested parens in args", "#define F(a) a\n      X = F(G(1,2))\n",
         "10|20 x|61 =|20 g|40 (|21 1|44 ,|21 2|41 )|10"},
        {"comment ends a body", "#define N 3 ! three\n      X = N\n", "10|20 x|61 =|21 3|10"},
        {"ifelse", "      X = _ifelse_(A,a,yes,no)\n", "20 x|61 =|20 yes|10"},
        {"ifelse expands", "#define V vax\n      X = _ifelse_(V,VAX,1,2)\n", "10|20 x|61 =|21 1|10"},
        {"defined", "#define V 1\n      X = _defined_(V) + _defined_(W)\n",
         "10|20 x|61 =|21 1|43 +|21 0|10"},
        {"pairs", "#define AB 7\n      X A B\n", "10|20 xab|10"},
        {"run time", "      X = RUN_TIME_\n", "20 x|61 =|325 '00:00:00'|10"},
        {"primary file", "      X = PRIM_FILENAME_\n", "20 x|61 =|325 'main.f'|10"},
    };
    // A fixed epoch makes RUN_TIME_ '00:00:00'. It is unset afterwards so it cannot reach later
    // tests.
    setenv("SOURCE_DATE_EPOCH", "0", 1);
    for (const pp_case &c : cases) EXPECT_EQ(stream(c.text, c.options), c.tokens) << c.name;
    unsetenv("SOURCE_DATE_EPOCH");
}

TEST(Preprocessor, PairsSetting) {
    // Raw mode keeps the names apart, as the statement classifier reads them.
    token_source src;
    src.text = "      GO TO 10\n      GO X\n";
    // In raw mode pairs are joined only for known word pairs: GO TO becomes goto_ while GO X stays
    // two names.
    src.raw = true;
    src.options = {"-M=pairs"};
    EXPECT_EQ(run_tokens(src).tokens, "20 goto_|21 10|10|20 go|20 x|10|10|-1");
    // A name:replacement entry after pairs renames the lone word, so GO X gives g_ while GO TO is
    // still joined.
    src.options = {"-M=pairs,go:g_"};
    EXPECT_EQ(run_tokens(src).tokens, "20 goto_|21 10|10|20 g_|20 x|10|10|-1");
}

TEST(Preprocessor, RunDateFromSourceDateEpoch) {
    // 86400 seconds is exactly one day past the epoch, so the two runs differ only in the order of
    // day and month that -M=DDMMYY selects.
    setenv("SOURCE_DATE_EPOCH", "86400", 1);   // 1970-01-02
    EXPECT_EQ(stream("      X = RUN_DATE_\n"), "20 x|61 =|325 '01/02/1970'|10");
    EXPECT_EQ(stream("      X = RUN_DATE_\n", {"-M=DDMMYY"}), "20 x|61 =|325 '02/01/1970'|10");
    unsetenv("SOURCE_DATE_EPOCH");
}

TEST(Preprocessor, Conditionals) {
    // A name counts as defined even when its body names something undefined (VAX defined as
    // OTHER). A condition that fails to evaluate, such as C's "&&", drops the whole branch,
    // leaving only the 10 of the #endif line. Once one branch is taken, a later true #elif is
    // skipped.
    const pp_case cases[] = {
        // The lines of a branch not translated, with the command lines that skip them, end in
        // one statement end.
        {"if true", "#if 1\n      A\n#else\n      B\n#endif\n", "10|20 a|10|10"},
        {"if false", "#if 0\n      A\n#else\n      B\n#endif\n", "10|20 b|10|10"},
        {"elif", "#if 0\n      A\n#elif 2 .GT. 1\n      B\n#else\n      C\n#endif\n",
         "10|20 b|10|10"},
        {"taken branch skips elif", "#if 1\n      A\n#elif 1\n      B\n#endif\n", "10|20 a|10|10"},
        {"nested in false branch",
         "#if 0\n#if 1\n      A\n#else\n      B\n#endif\n#else\n      C\n#endif\n",
         "10|20 c|10|10"},
        {"ifdef", "#define V\n#ifdef V\n      A\n#endif\n#ifndef V\n      B\n#endif\n",
         "10|10|20 a|10|10|10"},
        {"defined() with VAX undefined", "#define N 3\n#if defined(VAX) .and. N > 2\n      A\n#endif\n",
         "10|10"},
        {"defined() reads the name as written",
         "#define VAX OTHER\n#define N 3\n#if defined(VAX) .and. N > 2\n      A\n#endif\n",
         "10|10|10|20 a|10|10"},
        {"skipped lines are not read", "#if 0\n      X = 'open\n     1 junk\n#endif\n      Y\n",
         "10|20 y|10"},
        {"condition in error: branch not translated", "#if (1) && 1\n      A\n#endif\n", "10"},
        {"C relational", "#if 7/2 == 3 .and. 2**10 >= 1024 .and. -1 < 0\n      A\n#endif\n",
         "10|20 a|10|10"},
        {"real and logical", "#if 1.5D0 > 1 .eqv. .TRUE.\n      A\n#endif\n", "10|20 a|10|10"},
    };
    for (const pp_case &c : cases) EXPECT_EQ(stream(c.text, c.options), c.tokens) << c.name;
    // VAX_FORTRAN is only shown true with -FOR=vax given.
    EXPECT_EQ(stream("#if VAX_FORTRAN\n      A\n#endif\n", {"-FOR=vax"}), "10|20 a|10|10");
}

// CDC5 C$ IF lines: the expression in parentheses; PARAMETER constants through the hook.
TEST(Preprocessor, CdcConditionalLines) {
    // The hook writes 4 for any name but returns true only for np, compared without case, so only
    // NP acts as a constant.
    pp_parameter_value = [](const char *name, long *value) {
        *value = 4;
        return strcasecmp(name, "np") == 0;
    };
    const char *text = "C$ IF (NP .EQ. 4)\n      A\nC$ ELSE\n      B\nC$ ENDIF\n";
    EXPECT_EQ(stream(text, {"-FOR=cdc5"}), "10|20 a|10|10");
    token_run r = run_tokens("C$ IF NP .EQ. 4\nC$ ENDIF\n", {"-FOR=cdc5"});
    EXPECT_NE(r.console.find("ERROR: missing '(' in C$ IF(expr)"), std::string::npos);
    r = run_tokens("C$ IF (NP .EQ. 4\nC$ ENDIF\n", {"-FOR=cdc5"});
    EXPECT_NE(r.console.find("ERROR: missing ')' in C$ IF(expr)"), std::string::npos);
    // Cleared so that the #if below and later tests see no PARAMETER values.
    pp_parameter_value = nullptr;
    // Outside C$ lines a PARAMETER name is no operand.
    r = run_tokens("#if NP\n#endif\n");
    EXPECT_NE(r.console.find("ERROR: illegal item in constant expression"), std::string::npos);
}

TEST(Preprocessor, NestingLimit) {
    std::string text;
    // Nineteen nested #if levels pass quietly. One more makes twenty and is reported, and only
    // that run puts "end=1" in the stream.
    for (int i = 0; i < 19; ++i) text += "#if 1\n";
    for (int i = 0; i < 19; ++i) text += "#endif\n";
    token_run r = run_tokens(text);
    EXPECT_EQ(r.console, "");
    r = run_tokens("#if 1\n" + text);
    EXPECT_NE(r.console.find("LIMIT ERROR: conditional pp stmts nested too deeply"),
              std::string::npos);
    EXPECT_NE(r.tokens.find("end=1"), std::string::npos);
}

TEST(Preprocessor, CommandErrors) {
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"#endif\n", "misplaced #endif"},
        {"#else\n", "misplaced #else"},
        {"#if 1\n#else\n#else\n#endif\n", "misplaced #else"},
        {"#elif 1\n", "misplaced #elif"},
        {"#frobnicate\n", "unknown preprocessor command"},
        {"# 12\n", "expecting alpha for pp command name"},
        {"#define 12\n", "expecting alpha macro name in #define stmt"},
        {"#define F(a,1) a\n", "unexpected char in macro arg list"},
        {"#undef\n", "expecting alpha name in #undef stmt"},
        {"#ifdef 1\n#endif\n", "expecting alpha name for conditional pp token"},
        {"#if\n#endif\n", "missing #if constant expression"},
        {"#if (1\n#endif\n", "missing ')'"},
        {"#if 1 +\n#endif\n", "missing (or illegal) operand"},
        {"#if 'A'\n#endif\n", "illegal item in constant expression"},
        {"#if UNDEFINED\n#endif\n", "illegal item in constant expression"},
        {"#if 1 2\n#endif\n", "illegal item in constant expression"},
        {"#if 1/0\n#endif\n", "division by zero in constant expression"},
        {"#if 1.0/0\n#endif\n", "division by zero in constant expression"},
        {"#if 0**(-1)\n#endif\n", "division by zero in constant expression"},
        {"#if 9223372036854775807 + 1\n#endif\n", "integer overflow in constant expression"},
        {"#if 99999999999999999999\n#endif\n", "integer overflow in constant expression"},
        {"#if 2**64\n#endif\n", "integer overflow in constant expression"},
        {"#if 1E300*1E300\n#endif\n", "real overflow in constant expression"},
        {"#include 12\n", "missing filename in #include statement"},
        {"#if 1\n", "missing #endif at end of file"},
        {"#define F(a) a\n      X = F(1\n", "missing ')' in macro arg list"},
    };
    // None of these errors puts "end=" into the stream, unlike the nesting limit above.
    for (const auto &c : cases) {
        token_run r = run_tokens(c.text);
        EXPECT_NE(r.console.find(std::string("ERROR: ") + c.message), std::string::npos)
            << c.text << "\n" << r.console;
        EXPECT_EQ(r.tokens.find("end="), std::string::npos) << c.text;
    }
}

TEST(Preprocessor, ErrorMessageShowsTheLine) {
    token_run r = run_tokens("      X = 1\n#endif\n      Y = 2\n");
    // The caret sits under column 6 of the echoed line. The stream carries on after the error: the
    // bad #endif still leaves its 10, and Y = 2 is read.
    EXPECT_EQ(r.console, "\nERROR: misplaced #endif\nFile main.f, Line #2\n#endif\n      ^\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|21 1|10|10|20 y|61 =|21 2|10|10|-1");
}

TEST(Preprocessor, RecursiveMacrosAreStopped) {
    // Self-reference directly, through a second macro, inside a body split by ';', through a
    // function-like macro and through _ifelse_. Each must be stopped with an error while the
    // stream still ends with the end-of-file -1.
    const char *texts[] = {
        "#define A A\n      X = A\n",
        "#define A A+1\n      X = A\n",
        "#define A B\n#define B A\n      X = A\n",
        "#define A 1+A\n      X = A\n",
        "#define A X=1;A\n      A\n",
        "#define F(x) F(x)\n      Y = F(1)\n",
        "#define A _ifelse_(A,1,2,3)\n      X = A\n",
    };
    for (const char *text : texts) {
        token_run r = run_tokens(text);
        EXPECT_NE(r.console.find("ERROR: recursive expansion of macro"), std::string::npos)
            << text << "\n" << r.console.substr(0, 300);
        EXPECT_EQ(r.tokens.find("end="), std::string::npos) << text;
        EXPECT_EQ(r.tokens.substr(r.tokens.size() - 2), "-1") << text;
    }
}

TEST(Preprocessor, ArgumentCountWarnings) {
    // With -W=2 a call with too many arguments is warned about. A malformed _ifelse_ expands to
    // nothing, and a malformed _defined_ gives 0.
    token_run r = run_tokens("#define F(a,b) a\n      X = F(1,2,3)\n", {"-W=2"});
    EXPECT_NE(r.console.find("WARNING: number of args don't agree with macro definition"),
              std::string::npos);
    r = run_tokens("      X = _ifelse_(a,b,c)\n");
    EXPECT_NE(r.console.find("WARNING: expecting 4 args for pp 'ifelse' macro"), std::string::npos);
    EXPECT_EQ(r.tokens, "20 x|61 =|10|10|-1");
    r = run_tokens("      X = _defined_(a,b)\n");
    EXPECT_NE(r.console.find("WARNING: expecting 1 arg for pp 'defined' macro"), std::string::npos);
    EXPECT_EQ(r.tokens, "20 x|61 =|21 0|10|10|-1");
}

TEST(Preprocessor, IncludeAndFexist) {
    token_source src;
    src.text = "#include 'sub/defs.inc'\n      X = N\n      Y = _fexist_('sub/defs.inc') + "
               "_fexist_('none.inc')\n";
    src.files["sub/defs.inc"] = "#define N 5\n      Z = 1\n";
    // Include names are looked up in src.files. The included tokens come first, after the 10s of
    // the #include and #define lines; then N is 5 and _fexist_ gives 1 for the file and 0 for the
    // missing one.
    token_run r = run_tokens(src);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.tokens,
              "10|10|20 z|61 =|21 1|10|10|20 x|61 =|21 5|10|20 y|61 =|21 1|43 +|21 0|10|10|-1");
    // An #if left open in an included file is closed when the file ends.
    src.files["sub/defs.inc"] = "#if 0\n      Z = 1\n";
    r = run_tokens(src);
    EXPECT_NE(r.console.find("ERROR: missing #endif at end of file"), std::string::npos);
    EXPECT_NE(r.tokens.find("20 x|61 =|20 n"), std::string::npos);
    // A file that includes itself stops at the include-stack limit.
    src.files.clear();
    src.text = "#include 'main.f'\n";
    r = run_tokens(src);
    EXPECT_NE(r.console.find("include files nested too deeply"), std::string::npos);
}

TEST(Preprocessor, MetacommandVariables) {
    // $DEFINE A with no value makes A equal 1, which is why B = A + 2 satisfies B .EQ. 3. $SET
    // takes a parenthesised list of assignments, and the checks below show that it needs the '('
    // and that $DEFINE needs '=' before a value.
    const pp_case cases[] = {
        {"$DEFINE", "$DEFINE A\n$DEFINE B = A + 2\n$IF B .EQ. 3\n      X\n$ENDIF\n",
         "10|10|10|20 x|10|10", {"-FOR=ms", "-FX=$"}},
        {"$UNDEFINE", "$DEFINE A\n$UNDEFINE A\n$IF DEFINED(A)\n      X\n$ELSE\n      Y\n$ENDIF\n",
         "10|10|10|20 y|10|10", {"-FOR=ms", "-FX=$"}},
        {"$SET", "$SET (A = 2, B = .TRUE.)\n$IF A .EQ. 2 .AND. B\n      X\n$ENDIF\n",
         "10|10|20 x|10|10", {"-FOR=hp", "-FX=$"}},
    };
    for (const pp_case &c : cases) EXPECT_EQ(stream(c.text, c.options), c.tokens) << c.name;
    token_run r = run_tokens("$SET A = 1\n", {"-FOR=hp", "-FX=$"});
    EXPECT_NE(r.console.find("ERROR: expecting '(' in $SET stmt"), std::string::npos);
    r = run_tokens("$DEFINE A 1\n", {"-FOR=ms", "-FX=$"});
    EXPECT_NE(r.console.find("ERROR: expecting '=' (or newline) following name in $DEFINE stmt"),
              std::string::npos);
}

TEST(Preprocessor, OptionsLines) {
    // -FX=g from the next statement on: names keep their case.
    EXPECT_EQ(stream("      Ab\n#options -FX=g ! comment\n      Ab\n"), "20 ab|10|10|20 Ab|10");
    // Options that name files are ignored in a source, with a warning.
    token_run r = run_tokens("#options -OUT=/tmp/elsewhere\n");
    EXPECT_NE(r.console.find("WARNING"), std::string::npos);
    // Ignored means the run's output_dir stays empty, not only that a warning is printed.
    EXPECT_EQ(opts.output_dir, "");
    // evalopts takes values from NAME_OPT_ macros.
    EXPECT_EQ(stream("#define FX_OPT_ g\n#evalopts\n      Ab\n"), "10|10|20 Ab|10");
}

TEST(Preprocessor, MacroTableInterface) {
    // Lookups ignore case but keep the first spelling. A null value gives an empty body, and
    // reset_preprocessor clears predefined names as well.
    reset_preprocessor();
    define_macro("Foo", "1");
    EXPECT_STREQ(macro_value("FOO"), "1");
    define_macro("foo", nullptr);
    EXPECT_STREQ(macro_value("Foo"), "");
    ASSERT_NE(find_macro("fOO"), nullptr);
    EXPECT_STREQ(find_macro("fOO")->mac_name, "Foo");
    undefine_macro("FOO");
    EXPECT_EQ(macro_value("foo"), nullptr);
    // Names whose character sums collide share a bucket and stay apart.
    define_macro("ab", "1");
    define_macro("ba", "2");
    EXPECT_STREQ(macro_value("AB"), "1");
    EXPECT_STREQ(macro_value("BA"), "2");
    undefine_macro("ab");
    EXPECT_STREQ(macro_value("ba"), "2");
    predefine_macros("x.f");
    EXPECT_STREQ(macro_value("int"), "int_");
    EXPECT_STREQ(macro_value("ieor"), "ieor_");
    EXPECT_STREQ(macro_value("LIT_STMT"), "\x17");
    EXPECT_STREQ(macro_value("NULL_STMT"), "!");
    EXPECT_STREQ(macro_value("VAR_ARGS"), "127");
    reset_preprocessor();
    EXPECT_EQ(macro_value("int"), nullptr);
}
