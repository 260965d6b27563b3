// tests/unit/options/apply_options_test.cpp - interpreting the option table: letters and their
// exclusions, value options, the vendor dialect, and the initialisation errors.
#include "options_fixture.h"

#include <algorithm>
#include <vector>

#include "symbols/symbol.h"

namespace {

// Checks what apply_options makes of the option table: the letters left on after exclusions,
// dialect implications and -FAITHFUL, the opts fields set by value options, and the settings that
// end the run with an INI ERROR. Applied passes words through process_word as from the command
// line and interprets them inside the fixture's console capture, so warnings and a terminating
// status come back as text. The table is not reset between apply calls within one test, so words
// from earlier calls are interpreted again by later ones.
struct Applied : OptionsTest {
    // Console text of taking `ws` from the command line and interpreting them.
    std::string apply(const std::vector<const char *> &ws) {
        return console([&] {
            words(ws);
            apply_options();
        });
    }
    // Scans all 128 character codes upward, so results read in character order: '"' and '$' come
    // before digits, and digits before letters, as in "\"bfmnostuxyz".
    static std::string letters(opt_id o) {
        std::string s;
        for (int c = 0; c < 128; ++c)
            if (opts.letters[o][c]) s += (char)c;
        return s;
    }
};

struct LetterCase {
    const char *name;
    std::vector<const char *> words;
    opt_id opt;
    const char *letters; // the letters on afterwards, in character order
};

// Rows show exclusions between letters (-COM=pmlxe keeps only e and p), case folding, dropped
// unknown characters, a bare -DO turning on i, r and t, vendor effects on FX, and -FAITHFUL adding
// to given letters while ~FAITHFUL keeps them.
const LetterCase letter_cases[] = {
    {"CaseInsensitive", {"-fx=u", "-FX=Y"}, OPT_FX, "uy"},
    {"UnknownCharactersIgnored", {"-FX=u!hv"}, OPT_FX, "u"},
    {"ComLabelsBeatExternals", {"-COM=xl"}, OPT_COM, "l"},
    {"ComPointerBeatsMaxSize", {"-COM=pmlxe"}, OPT_COM, "ep"},
    {"ComMaxSizeBeatsLabels", {"-COM=xlm"}, OPT_COM, "m"},
    {"StyleOneBeatsTwo", {"-S=bn"}, OPT_S, "b"},
    {"StyleTwoBeatsWhiteBook", {"-S=wn8"}, OPT_S, "8n"},
    {"DollarThirdTreatmentBeatsKeep", {"-CT=dy_"}, OPT_CT, "_y"},
    {"BareDoTurnsOnIrt", {"-DO"}, OPT_DO, "irt"},
    {"DoWithValueTakesOnlyItsLetters", {"-DO=k7"}, OPT_DO, "7k"},
    {"AltReturnCharacterIsALetterToo", {"-FX=a$"}, OPT_FX, "$a"},
    {"CrayImpliesFx8", {"-FOR=Cray"}, OPT_FX, "8"},
    {"HarrisVoidsFx2", {"-FOR=har", "-FX=2u"}, OPT_FX, "u"},
    {"F90DisablesVaxType", {"-FX=9", "-FXV=AD"}, OPT_FXV, "d"},
    {"ResetOptionHasNoLetters", {"-S=b", "~S"}, OPT_S, ""},
    {"FaithfulAddsToGivenLetters", {"-FX=y", "-faithful"}, OPT_FX, "\"bfmnostuxyz"},
    {"FaithfulTakenBackKeepsGivenLetters", {"-FAITHFUL", "-CT=l", "~FAITHFUL"}, OPT_CT, "l"},
    {"FaithfulTripCount", {"-FAITHFUL"}, OPT_DO, "t"},
};

class Letters : public Applied, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(Letters, AreOnAfterInterpretation) {
    const LetterCase &c = GetParam();
    apply(c.words);
    EXPECT_EQ(letters(c.opt), c.letters);
}

// The help text of -FAITHFUL names, after each "-NAME=", exactly the letters the profile turns on.
TEST_F(Applied, FaithfulHelpListsItsLetters) {
    apply({"-FAITHFUL"});
    std::string help = option_table[OPT_FAITHFUL].opt_help, listed[N_OPTS];
    // For each option named as "-NAME=" in the help, the non-space characters up to the next '('
    // are lower-cased and sorted to match letters(); an option the help does not name must have no
    // letters on.
    for (int o = 0; o < N_OPTS; ++o) {
        std::string head = std::string("-") + option_table[o].opt_name + "=";
        size_t at = help.find(head);
        if (o == OPT_FAITHFUL || at == std::string::npos) continue;
        for (at += head.size(); at < help.size() && help[at] != '('; ++at)
            if (help[at] != ' ') listed[o] += (char)tolower((unsigned char)help[at]);
        std::sort(listed[o].begin(), listed[o].end());
    }
    for (int o = 0; o < N_OPTS; ++o)
        EXPECT_EQ(listed[o], o == OPT_FAITHFUL ? "" : letters((opt_id)o)) << option_table[o].opt_name;
}

INSTANTIATE_TEST_SUITE_P(Options, Letters, ::testing::ValuesIn(letter_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Interpretation lower-cases letter and vendor values in the table itself, so "uY" as stored
// becomes "uy", while -OUT and -X keep their case.
TEST_F(Applied, ValuesAreLowerCasedInPlace) {
    apply({"-fx=U", "-FX=Y", "-FOR=VAX", "-OUT=Build", "-X=FOR"});
    EXPECT_EQ(value(OPT_FX), "uy");
    EXPECT_EQ(value(OPT_FOR), "vax");
    EXPECT_EQ(opts.output_dir, "Build/");
    EXPECT_EQ(opts.fortran_ext, ".FOR");
    EXPECT_EQ(opts.vendor, VND_VAX);
    EXPECT_TRUE(opt_given(OPT_FX));
    EXPECT_FALSE(opt_given(OPT_S));
}

TEST_F(Applied, Defaults) {
    apply({});
    EXPECT_EQ(opts.warning_level, 1);
    EXPECT_EQ(opts.indent_limit, 6);
    EXPECT_EQ(opts.indent_unit, "\t");
    EXPECT_EQ(opts.tab_width, 4);
    EXPECT_EQ(opts.alloc_kb, 0);
    EXPECT_EQ(opts.fortran_ext, ".f");
    EXPECT_EQ(opts.include_ext, "");
    EXPECT_EQ(opts.output_dir, "");
    EXPECT_EQ(opts.altret_char, '*');
    EXPECT_EQ(opts.comment_char, '!');
    EXPECT_EQ(opts.max_continuations, 39);
    EXPECT_EQ(opts.vendor, VND_NONE);
    EXPECT_EQ(opts.default_int_bytes, 4);
    EXPECT_TRUE(opts.c_int32);
}

// read renders one opts field as a string; indent_unit is bracketed so an empty or all-space unit
// stays visible.
struct ValueCase {
    std::vector<const char *> words;
    std::string (*read)();
    const char *expected;
};

std::string warning_level() { return std::to_string(opts.warning_level); }
std::string indent_unit() { return "[" + opts.indent_unit + "]"; }
std::string alloc() { return std::to_string(opts.alloc_kb); }
std::string fortran_ext() { return opts.fortran_ext; }
std::string include_ext() { return opts.include_ext; }
std::string output_dir() { return opts.output_dir; }
std::string altret() { return std::string(1, opts.altret_char); }
std::string comment() { return std::string(1, opts.comment_char); }
std::string continuations() { return std::to_string(opts.max_continuations); }
std::string int_type() { return std::to_string(opts.default_int_bytes); }
std::string tab_width() { return std::to_string(opts.tab_width); }
std::string c_int32() { return opts.c_int32 ? "32" : "16"; }

// Among the rows: -W=5 and a bare -W give 1 and "none" gives 0; -NDNTS=12 yields four spaces;
// -ALLOC of 0 or bare gives 8; -X gains a leading dot and keeps at most three characters after it;
// -OUT gains '/' unless it ends in ':' or a backslash; Harris voids FX=2, leaving 4 bytes.
const ValueCase value_cases[] = {
    {{"-W=5"}, warning_level, "1"},
    {{"-W=0"}, warning_level, "0"},
    {{"-W=none"}, warning_level, "0"},
    {{"-W"}, warning_level, "1"},
    {{"-W=2"}, warning_level, "2"},
    {{"-W=3"}, warning_level, "3"},
    {{"-NDNTS=12"}, indent_unit, "[    ]"},
    {{"-NDNTS=0"}, indent_unit, "[]"},
    {{"-NDNTS=3"}, indent_unit, "[   ]"},
    {{"-ALLOC=0"}, alloc, "8"},
    {{"-ALLOC"}, alloc, "8"},
    {{"-ALLOC=4"}, alloc, "4"},
    {{"-X=for"}, fortran_ext, ".for"},
    {{"-X=.for"}, fortran_ext, ".for"},
    {{"-X=forxyz"}, fortran_ext, ".for"},
    {{"-X=.fortran"}, fortran_ext, ".for"},
    {{"-X=."}, fortran_ext, "."},
    {{"-XINC=Inc"}, include_ext, ".Inc"},
    {{"-OUT=build"}, output_dir, "build/"},
    {{"-out=c:/tmp"}, output_dir, "c:/tmp/"},
    {{"-OUT=c:"}, output_dir, "c:"},
    {{"-OUT=out\\"}, output_dir, "out\\"},
    {{"-FX=a$"}, altret, "$"},
    {{"-FX=ua&"}, altret, "&"},
    {{"-FX=w%"}, comment, "%"},
    {{"-FX=u"}, continuations, "1024"},
    {{"-FX=2"}, int_type, "2"},
    {{"-FX=8"}, int_type, "8"},
    {{"-FOR=cray"}, int_type, "8"},
    {{"-FOR=har", "-FX=2"}, int_type, "4"},
    {{"-S=8"}, tab_width, "8"},
    {{"-C=2p"}, c_int32, "16"},
    {{"-C=up"}, c_int32, "32"},
};

class Values : public Applied, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Values, AreInterpreted) {
    const ValueCase &c = GetParam();
    apply(c.words);
    EXPECT_EQ(c.read(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Options, Values, ::testing::ValuesIn(value_cases));

// The limit follows the tab width left by the previous pass: after the default width 4 the second
// pass gives 12, and after -S=8, which stays in the table, the pass that sets width 8 still gives
// 12 and the next gives 6. -NDNT=3 sets the limit directly.
TEST_F(Applied, IndentLimitSeesThePreviousPassTabWidth) {
    apply({});
    EXPECT_EQ(opts.indent_limit, 6);
    apply_options();
    EXPECT_EQ(opts.indent_limit, 12);
    apply({"-S=8"});
    EXPECT_EQ(opts.indent_limit, 12);
    apply_options();
    EXPECT_EQ(opts.indent_limit, 6);
    apply({"-NDNT=3"});
    EXPECT_EQ(opts.indent_limit, 3);
}

struct IniCase {
    std::vector<const char *> words;
    const char *console;
};

// Values are lower-cased before checking, so Cray9 and aC are reported as cray9 and 'c'; in "ua"
// nothing follows a; cray implies FX=8 and so conflicts with FX=2.
const IniCase ini_cases[] = {
    {{"-FOR=xyz"}, "\nINI ERROR: unknown FOR=xyz option\n<status 1>"},
    {{"-FOR=Cray9"}, "\nINI ERROR: unknown FOR=cray9 option\n<status 1>"},
    {{"-FX=aC"}, "\nINI ERROR: illegal alternate return char 'c' specified\n<status 1>"},
    {{"-FX=a("}, "\nINI ERROR: illegal alternate return char '(' specified\n<status 1>"},
    {{"-FX=ua"}, "\nINI ERROR: illegal alternate return char '' specified\n<status 1>"},
    {{"-FX=w#"}, "\nINI ERROR: illegal inline comment char '#' specified\n<status 1>"},
    {{"-FX=w7"}, "\nINI ERROR: illegal inline comment char '7' specified\n<status 1>"},
    {{"-FX=82"}, "\nINI ERROR: can't specify FX=8 option with FX=2\n<status 1>"},
    {{"-FOR=cray", "-FX=2"}, "\nINI ERROR: can't specify FX=8 option with FX=2\n<status 1>"},
    {{"-M=1abc"}, "\nINI ERROR: expecting alpha name in macro define option\n<status 1>"},
    {{"-M=a,,b"}, "\nINI ERROR: expecting alpha name in macro define option\n<status 1>"},
    {{"-M=ab-c:1"}, "\nINI ERROR: unexpected char(s) in name of macro option\n<status 1>"},
    {{"-M=a2345678901234567890123456789012345678901234567890123456789012345678901234567890"},
     "\nINI ERROR: name of macro option is too long\n<status 1>"},
};

class IniErrors : public Applied, public ::testing::WithParamInterface<IniCase> {};

TEST_P(IniErrors, EndTheRun) {
    const IniCase &c = GetParam();
    EXPECT_EQ(apply(c.words), c.console);
}

INSTANTIATE_TEST_SUITE_P(Options, IniErrors, ::testing::ValuesIn(ini_cases));

TEST_F(Applied, OutputPathLimit) {
    std::string out = "-OUT=" + std::string(MAX_OUT_PATH, 'd');
    EXPECT_EQ(apply({out.c_str()}), "");
    out += 'd';
    EXPECT_EQ(apply({out.c_str()}), "\nINI ERROR: output pathname is too big\n<status 1>");
}

// The warning needs -V; reset_options clears -V before the second call, since the table would
// otherwise keep it.
TEST_F(Applied, Fx8WithVerboseWarnsAboutNon64BitMachines) {
    EXPECT_EQ(apply({"-FX=8", "-V"}),
              "\nWARNING: FX=8 option may produce incorrect code on NON-64bit machines\n"
              "NOTE: Equivalence, Hollerith, & mixed character/int\n"
              "      translations are particularly suspect!\n"
              "  Applies to either non-64 bit host or target machine.");
    reset_options();
    EXPECT_EQ(apply({"-FX=8"}), "");
}

// -W=0 silences the F90 pointer warning; once ~W restores the default level the next pass prints
// it, a further pass stays silent though both letters remain on, and adding FXV=a prints its own
// warning and turns a off.
TEST_F(Applied, F90PointerWarningIsShownOncePerRun) {
    EXPECT_EQ(apply({"-W=0", "-FX=9", "-FXS=p"}), "");
    EXPECT_EQ(apply({"~W"}), "\nWARNING: F90 Pointers have precedence over Sun Pointers\n");
    EXPECT_EQ(apply({}), "");
    EXPECT_TRUE(opt_on(OPT_FXS, 'p'));
    EXPECT_TRUE(opt_on(OPT_FX, '9'));
    EXPECT_EQ(apply({"-FXV=a"}),
              "\nWARNING: disabling FXV=a option for TYPE, since F90 option on\n");
    EXPECT_FALSE(opt_on(OPT_FXV, 'a'));
}

} // namespace
