// tests/unit/tokenizer/tokenizer_test.cpp - token classes and texts of one statement, the
// constant forms of the dialects, modes, push-back and the tokenizer's messages.
#include "tokenizer/token_stream.h"

// The tokens of one fixed-form statement (its end and the end of input left off).
static std::string toks(const std::string &stmt, std::vector<std::string> options = {},
                        bool raw = false) {
    token_source src;
    // Six blanks move the statement past the fixed-form label and continuation columns, so it
    // starts in column 7.
    src.text = "      " + stmt + "\n";
    src.options = std::move(options);
    src.raw = raw;
    std::string t = run_tokens(src).tokens;
    const std::string tail = "|10|10|-1";   // the statement end, the end of the file
    // The tail is cut only when it is present, so a run ending in "abort" or "end=" keeps its full
    // text.
    if (t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0)
        t.erase(t.size() - tail.size());
    return t;
}

struct tok_case {
    const char *stmt;
    const char *tokens;
    std::vector<std::string> options = {};
};

TEST(Tokenizer, ClassesAndTexts) {
    // Texts are normalized: names are lowercased unless -FX=g is given, blanks inside names vanish
    // ("GO TO 10" becomes goto10), leading zeros are dropped ("0007" becomes 7), and "1.5E+2"
    // becomes 1.5e2. In "1.EQ.2" the dot opens the operator, so 1 stays an integer. An unknown
    // ".xor." or ".SHIFT." splits into dots and a name unless an option enables it.
    const tok_case cases[] = {
        {"X .EQ. 1.5", "20 x|373|351 1.5"},
        {"1.EQ.2", "21 1|373|21 2"},
        {"1.E5", "351 1.e5"},
        {"A.AND.B", "20 a|378|20 b"},
        {"A .and. B", "20 a|378|20 b"},
        {"A.And.B", "20 a|378|20 b"},
        {"0007 + 0", "21 7|43 +|21 0"},
        {"X.LT.Y.OR..NOT.Z", "20 x|371|20 y|379|377|20 z"},
        {"A<B<=C>D>=E==F/=G", "20 a|371|20 b|372|20 c|375|20 d|376|20 e|373|20 f|374|20 g"},
        {"A//B**2", "20 a|391|20 b|399|21 2"},
        {".TRUE..NEQV..FALSE.", "358|382|359"},
        {"L.EQV.M", "20 l|380|20 m"},
        {".5D0 + 2.5Q-3", "352 .5d0|43 +|360 2.5q-3"},
        {"1E10 + 1.5E+2 - 3D-1", "351 1e10|43 +|351 1.5e2|45 -|352 3d-1"},
        {"007.50E1", "351 7.50e1"},
        {"A.B", "20 a|46 .|20 b"},
        {"X.xor.Y", "20 x|46 .|20 xor|46 .|20 y"},
        {"X.xor.Y", "20 x|382|20 y", {"-FX=x"}},
        {"A.SHIFT.B", "20 a|46 .|20 shift|46 .|20 b"},
        {"A.SHIFT.B", "20 a|395|20 b", {"-FOR=har"}},
        {"'IT''S'", "325 'IT''S'"},
        {"\"IT'S\"", "325 'IT''S'", {"-FX=\""}},
        {"\"A\"\"B\"", "325 'A\"B'", {"-FX=\""}},
        {"SYS$OUT", "20 sys_out"},
        {"SYS$OUT", "20 sys__out", {"-CT=y"}},
        {"SYS$OUT", "20 sys$out", {"-CT=d"}},
        {"MixedCase", "20 MixedCase", {"-FX=g"}},
        {"1.5E3", "351 1.5E3", {"-FX=g"}},
        {"GO TO 10", "20 goto10"},
        {"CALL F(1, 2)", "20 callf|40 (|21 1|44 ,|21 2|41 )"},
        {"B'1010' + O'17' + Z'fF'", "354 B'1010'|43 +|356 O'17'|43 +|355 Z'fF'"},
        {"z\"1F\"", "355 Z'1F'"},
        {"'17'O + '1F'X", "356 O'17'|43 +|355 Z'1F'", {"-FXV=h"}},
        {"'17'O", "325 '17'|20 o"},
        {"\"17 + 1", "356 O'17'|43 +|21 1", {"-FXV=\""}},
        {"2#101 + 8#17 + #FF + 3#12", "354 B'101'|43 +|356 O'17'|43 +|355 Z'FF'|43 +|355 Z'5'",
         {"-FOR=ms"}},
        {"17K", "356 O'17'", {"-FOR=dg"}},
        {"R'AB'", "325 R'AB'", {"-FOR=cdc5"}},
        {"B'101'", "20 b|325 '101'", {"-FOR=prime"}},
        {"A?B", "20 a_b", {"-FOR=dg"}},
        {"_X + $", "20 _x|43 +|36 $"},
        {"REAL*8 D(2)", "20 real|42 *|21 8|20 d|40 (|21 2|41 )"},
        {"2.5D", "351 2.5|20 d"},
    };
    // Typed constants are rewritten in single-quote form. Double quotes become single quotes with
    // the apostrophe doubled. Under -FOR=ms, "3#12" is read in base 3, giving 1*3+2 = 5 and the
    // text Z'5'. "$" in a name becomes "_" by default, "__" with -CT=y, and is kept with -CT=d.
    for (const tok_case &c : cases) EXPECT_EQ(toks(c.stmt, c.options), c.tokens) << c.stmt;
}

TEST(Tokenizer, RawModeEndsNamesAtBlanks) {
    // In raw mode a blank ends a name or number, so "1. 5" splits into the real "1." and the
    // integer 5, while blank skipping joins 1000 and 1.5.
    EXPECT_EQ(toks("GO TO 10", {}, true), "20 go|20 to|21 10");
    EXPECT_EQ(toks("X .EQ. 1", {}, true), "20 x|373|21 1");
    EXPECT_EQ(toks("1 000 + 1. 5", {}, true), "21 1|21 0|43 +|351 1.|21 5");
    EXPECT_EQ(toks("1 000 + 1. 5"), "21 1000|43 +|351 1.5");
}

TEST(Tokenizer, Hollerith) {
    // Blank-skipping: the count and H may be apart; the characters are taken raw, the
    // statement's end filled with blanks (tab-form lines are not padded).
    token_run r = run_tokens("\tX = 10 H HELLO\n");
    // The constant takes the ten characters after H, " HELLO" plus four padding blanks.
    EXPECT_EQ(r.tokens, "20 x|61 =|357 10h HELLO    |10|10|-1");
    EXPECT_EQ(toks("F(3HA,B)"), "20 f|40 (|357 3hA,B|41 )");
    // A zero count still gives a token and warns, while a count of 507 is a limit error that ends
    // the run with status 1.
    r = run_tokens("\tX = 0H\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|357 0h|10|10|-1");
    EXPECT_NE(r.console.find("WARNING: Hollerith length is 0"), std::string::npos);
    r = run_tokens("\tX = 507HABC\n");
    EXPECT_NE(r.console.find("LIMIT ERROR: Hollerith count too big"), std::string::npos);
    EXPECT_NE(r.tokens.find("end=1"), std::string::npos);
}

TEST(Tokenizer, WarningsOnConstants) {
    const struct {
        const char *stmt;
        const char *tokens;
        const char *warning;
        std::vector<std::string> options;
    } cases[] = {
        {"B'1012'", "354 B'1012'", "invalid binary constant", {}},
        {"O'8'", "356 O'8'", "invalid octal constant", {}},
        {"Z'FG'", "355 Z'FG'", "invalid hex constant", {}},
        {"1.5E-", "351 1.5e-0", "missing implied exponent, assumed 0", {}},
        {"'1G'X", "355 Z'1G'", "invalid hex constant", {"-FXV=h"}},
    };
    // A malformed constant still becomes a token with its text kept, and only a warning is added.
    // "1.5E-" gets an exponent of 0 supplied.
    for (const auto &c : cases) {
        token_source src;
        src.text = std::string("      ") + c.stmt + "\n";
        src.options = c.options;
        token_run r = run_tokens(src);
        EXPECT_EQ(r.tokens, std::string(c.tokens) + "|10|10|-1") << c.stmt;
        EXPECT_NE(r.console.find(std::string("WARNING: ") + c.warning), std::string::npos)
            << c.stmt << "\n" << r.console;
    }
}

TEST(Tokenizer, MissingQuoteIsCountedAndClosed) {
    // The unclosed constant is closed at the line end and counted once in error_count, and the
    // next statement is read normally.
    token_run r = run_tokens("\tX = 'ABC\n\tY = 1\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|325 'ABC'|10|20 y|61 =|21 1|10|10|-1");
    EXPECT_EQ(r.console,
              "\nERROR: missing quote\nFile main.f, Line #1 (or prior)\n");
    EXPECT_EQ(diag.error_count, 1);
}

TEST(Tokenizer, ContinuedCharacterConstantKeepsCardBlanks) {
    // The first line's text is padded to column 72. "'AB" ends in column 13, so 59 blanks sit
    // between B and the continued CD.
    token_run r = run_tokens("      X = 'AB\n     1CD'\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|325 'AB" + std::string(59, ' ') + "CD'|10|10|-1");
}

TEST(Tokenizer, NonPrintableCharacter) {
    // The control character becomes a token of its own and is reported with its decimal value.
    token_run r = run_tokens("\tX = \x01\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|1 \x01|10|10|-1");
    EXPECT_NE(r.console.find("ERROR: non-printable char (Decimal 1)"), std::string::npos);
}

TEST(Tokenizer, TokenTooBig) {
    std::string text = "\tX = '";
    // Eight tab-form lines of 70 characters each build a constant of over 560 characters, more
    // than one token may hold, so the run ends with status 1.
    for (int i = 0; i < 8; ++i) text += std::string(70, 'A') + "\n\t1";
    token_run r = run_tokens(text + "'\n");
    EXPECT_NE(r.console.find("LIMIT ERROR: token too big"), std::string::npos);
    EXPECT_NE(r.tokens.find("end=1"), std::string::npos);
}

TEST(Tokenizer, InlineCommentGoesToCommentBuffer) {
    token_run r = run_tokens("\tX = 1 ! set x\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|21 1|10|10|-1");
    ASSERT_EQ(pending_comments(), 1);
    EXPECT_EQ(take_comment(), "! set x");
    r = run_tokens("\tX = 1 & set x\n", {"-FX=w&"});
    EXPECT_EQ(r.tokens, "20 x|61 =|21 1|10|10|-1");
    r = run_tokens("\tX = 1 /* note */\n", {"-FOR=prime"});
    EXPECT_EQ(r.tokens, "20 x|61 =|21 1|10|10|-1");
    ASSERT_EQ(pending_comments(), 1);
    EXPECT_EQ(take_comment(), "/* note ");
}

// Reads tokens of `text` through a callback that may push back or peek.
TEST(Tokenizer, PushBackAndPeek) {
    token_source src;
    src.text = "\tX = 12 + 1.5 + 3HABC + 'Q' .EQ. Y\n";
    token_run r = run_tokens(src);
    ASSERT_EQ(r.tokens, "20 x|61 =|21 12|43 +|351 1.5|43 +|357 3hABC|43 +|325 'Q'|373|20 y|10|10|-1");

    // Pushing every token back once and reading it again gives the same stream.
    reset_options();
    // This repeats the resets of run_tokens by hand. main.f from the run above is still in the
    // scratch directory, because run_tokens clears it only when it starts.
    apply_options_and_macros();
    reset_preprocessor();
    reset_include_stack();
    init_reader();
    reset_tokenizer();
    std::string dir = token_scratch_dir();
    std::string here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    push_source("main.f", "");
    open_source_reading();
    std::string again;
    char buf[TOKEN_BUF_SIZE], second[TOKEN_BUF_SIZE];
    for (;;) {
        // A peek must not consume the token, and one push-back must return the same class and
        // text, so both reads have to match the token read first.
        int peeked = peek_token();
        int cls = next_token(buf);
        EXPECT_EQ(peeked, cls);
        push_token(cls, buf);
        EXPECT_EQ(next_token(second), cls);
        EXPECT_STREQ(second, buf);
        again += std::to_string(cls) + (*buf ? std::string(" ") + buf : "");
        if (cls == TK_EOF) break;
        again += "|";
    }
    close_all_sources();
    std::filesystem::current_path(here);
    EXPECT_EQ(again, r.tokens);
}

TEST(Tokenizer, CharactersAndModes) {
    reset_options();
    apply_options_and_macros();
    reset_preprocessor();
    reset_include_stack();
    init_reader();
    reset_tokenizer();
    // Leading blanks are skipped and the "! c" text is dropped, so the newline follows A directly.
    // push_char accepts a token class as the next character.
    push_text("  A ! c\n");
    EXPECT_EQ(peek_char(), 'A');
    EXPECT_EQ(next_char(), 'A');
    EXPECT_EQ(next_char(), '\n');
    push_char(TK_EQ);
    EXPECT_EQ(next_char(), TK_EQ);
    set_blank_skipping(false);
    EXPECT_FALSE(blank_skipping());
    // reset_tokenizer turns blank skipping back on. clear_comments then empties the comment buffer
    // before the next test.
    reset_tokenizer();
    EXPECT_TRUE(blank_skipping());
    clear_comments();
}

// Input that is not FORTRAN: every run ends (at the end of input, or with a limit error)
// without crashing, hanging or writing past a buffer (run under the sanitizers too).
TEST(Tokenizer, BadInputEnds) {
    // Each text must still end with the end-of-input class -1. The NUL cuts its C string there,
    // and -FOR=ms makes the "12#" form meaningful.
    const char *texts[] = {
        "      X = 'abc",                    // no final newline, unterminated constant
        "      X = 5Habc",                   // Hollerith cut by the end of the file
        "      X = 1\n      Y = 2",          // no final newline
        "\tX = 'a\0b'\n",                    // NUL byte (string ends at it here)
        "#if 1\n      X = 1",                // #if without #endif, no final newline
        "      X = 1.E\n",
        "      X = 1.5E+\n",
        "      X = .\n",
        "      X = 12#\n",
    };
    for (const char *t : texts) {
        token_run r = run_tokens(t, {"-FOR=ms"});
        EXPECT_EQ(r.tokens.substr(r.tokens.size() - 2), "-1") << t << "\n" << r.console;
    }
    // Passed inside a std::string, the NUL reaches the tokenizer and shows as a blank in the
    // constant.
    token_run r = run_tokens("\tX = 'a" + std::string(1, '\0') + "b'\n");
    EXPECT_EQ(r.tokens, "20 x|61 =|325 'a b'|10|10|-1");
    r = run_tokens("      X = " + std::string(600, 'A') + "\n");
    EXPECT_EQ(r.tokens.substr(r.tokens.size() - 2), "-1");
    // A fixed seed makes the random texts repeatable. Newlines, quotes and '#' are mixed in with
    // arbitrary bytes, and a run may end at end of input or with a limit error ("end=1").
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
    for (int run = 0; run < 40; ++run) {
        std::string text;
        for (int i = 0; i < 3000; ++i) {
            unsigned v = next();
            text += v % 7 == 0 ? '\n' : v % 11 == 0 ? '\'' : v % 13 == 0 ? '#' : (char)(v & 0xff);
        }
        token_run g = run_tokens(text);
        std::string end = g.tokens.substr(g.tokens.size() - 2);
        EXPECT_TRUE(end == "-1" || end == "=1") << run;
    }
}

// Preprocessor lines built from a small vocabulary, recursion included.
TEST(Tokenizer, RandomPreprocessorLinesEnd) {
    const char *words[] = {"#define", "#if", "#else", "#endif", "#undef", "#inline", "#elif",
                           "#ifdef", "A", "B", "F(", ")", "(", ",", "A+1", ".and.", "1", "0",
                           "/", "**", "_ifelse_(", "_defined_(", "'q'", ";", "      X = ", "\n"};
    unsigned seed = 777;
    auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
    for (int run = 0; run < 60; ++run) {
        std::string text;
        for (int i = 0; i < 200; ++i) {
            const char *w = words[next() % std::size(words)];
            // Directive words and statement starts each begin a new line, so every directive
            // reaches the preprocessor at the start of a line.
            if (w[0] == '#' || w[0] == ' ') text += '\n';
            text += w;
            text += ' ';
        }
        token_run r = run_tokens(text + "\n");
        std::string end = r.tokens.substr(r.tokens.size() - 2);
        EXPECT_TRUE(end == "-1" || end == "=1") << text;
    }
}
