// tests/unit/options/source_options_test.cpp - options given from inside a source (#options,
// evalopts) and -M/-FOR macros: they change the translation, never which files are used.
#include "options_fixture.h"

#include "pp/macro.h"

namespace {

// Checks options given from inside a source, through set_options_from_text or NAME_OPT_ macros,
// and the macros that -M, -FOR and letter options define. Each file-naming option is refused with
// the warning refused builds, and letters that decide which files are written survive a reset from
// a source. Tests needing the macro table skip when it is absent.
std::string refused(const char *what) {
    return std::string("\nWARNING: option ") + what +
           " names files and can't be changed from within a source, ignored\n";
}

// Only '-' and '~' words are taken; others are dropped, not listed as files.
TEST_F(OptionsTest, OptionsLineTakesDashAndTildeWordsOnly) {
    EXPECT_EQ(console([] { set_options_from_text("  -FX=u\tjunk.f prog ~S=b\n-fx=y"); }), "");
    EXPECT_EQ(value(OPT_FX), "uy");
    EXPECT_EQ(value(OPT_S), "b");
    EXPECT_TRUE(file_names.empty());
}

// Of fifteen options, each after a dashless word, only a to n are appended.
TEST_F(OptionsTest, OptionsLineTakesAtMostFourteenOptions) {
    std::string text;
    for (int i = 0; i < 15; ++i)
        text += " x -FX=" + std::string(1, (char)('a' + i));
    EXPECT_EQ(console([&] { set_options_from_text(text.c_str()); }),
              "\nWARNING: too many options in #options, ignoring rest\n");
    EXPECT_EQ(value(OPT_FX), "abcdefghijklmn");
}

// Warnings come in order; p.prj is not read, so -V stays off, but -W=2 is taken.
TEST_F(OptionsTest, SourceMayNotNameFiles) {
    write("opts.opt", "-V\n");
    write("p.prj", "-V\n");
    std::string out = console([] {
        set_options_from_text("-F=opts.opt -IN=src -OUT=o -pf=x -PRO -X=for ~XINC=i p.prj -W=2");
    });
    EXPECT_EQ(out, refused("F") + refused("IN") + refused("OUT") + refused("PF") + refused("PRO") +
                       refused("X") + refused("XINC"));
    EXPECT_FALSE(given(OPT_V));
    EXPECT_EQ(opts.input_dir, "");
    for (opt_id o : {OPT_OUT, OPT_PF, OPT_PRO, OPT_X, OPT_XINC})
        EXPECT_FALSE(given(o));
    EXPECT_EQ(value(OPT_W), "2");
}

// Letters given on the command line (f, u, n) survive a ~ reset from the source, and m and n are
// refused rather than added; new letters come first, as in "en".
TEST_F(OptionsTest, SourceKeepsFileWritingLetters) {
    words({"-COM=fx", "-V=lu", "-CT=n"});
    std::string out = console([] { set_options_from_text("~COM=Mp -V=n ~V ~CT=N ~CT=e"); });
    EXPECT_EQ(out, refused("COM=m") + refused("CT=n"));
    EXPECT_EQ(value(OPT_COM), "pf"); // reset, but f stays and m is not added
    EXPECT_EQ(value(OPT_V), "u");    // ~V clears all but u
    EXPECT_FALSE(given(OPT_V));
    EXPECT_EQ(value(OPT_CT), "en");
    words({"~COM"}); // the command line may clear them
    EXPECT_EQ(value(OPT_COM), "");
}

// -M, -FOR and evalopts need the macro table; skipped while it is not there yet.
struct WithMacros : OptionsTest {
    void SetUp() override {
        OptionsTest::SetUp();
        reset_preprocessor();
        define_macro("PROBE_", "1");
        // Reading PROBE_ back shows whether the macro table works.
        if (!macro_value("PROBE_")) GTEST_SKIP() << "macro table not available";
    }
};

// The option part of the macro name matches in any case; an empty value still marks V given.
TEST_F(WithMacros, OptionMacrosAreAppendedAsFromASource) {
    define_macro("FX_OPT_", "u");
    define_macro("s_opt_", "B");
    define_macro("V_OPT_", "");
    define_macro("OUT_OPT_", "elsewhere");
    words({"-FX=y"});
    EXPECT_EQ(console(load_option_macros), refused("OUT"));
    EXPECT_EQ(value(OPT_FX), "yu");
    EXPECT_EQ(value(OPT_S), "B");
    EXPECT_TRUE(given(OPT_V));
    EXPECT_FALSE(given(OPT_OUT));
}

// Macro names are found in any case, and a value keeps its later colons.
TEST_F(WithMacros, MacroOptionDefinesNamesAndPairs) {
    console([] {
        words({"-M=ONE,two:2", "-m=Three:a:b"});
        apply_options_and_macros();
    });
    EXPECT_STREQ(macro_value("ONE"), "");
    EXPECT_STREQ(macro_value("TWO"), "2");
    EXPECT_STREQ(macro_value("three"), "a:b");
    EXPECT_EQ(macro_value("pairs"), nullptr);
    words({"-M=PAIRS"});
    console(apply_options);
    EXPECT_EQ(macro_value("pairs"), nullptr); // pairs switches a setting, defines nothing
}

TEST_F(WithMacros, VendorAndLetterMacros) {
    console([] {
        words({"-FOR=Sun", "-C=p", "-FX=68", "-OP=n"});
        apply_options_and_macros();
    });
    EXPECT_STREQ(macro_value("SUN_FORTRAN"), "1");
    EXPECT_EQ(macro_value("DEFAULT_F77"), nullptr);
    for (const char *m : {"CPP_TARGET", "F66_OPTION", "FX_8_OPTION", "DELU_OPTION"})
        EXPECT_STREQ(macro_value(m), "") << m;
    EXPECT_EQ(macro_value("CI2_OPTION"), nullptr);
    EXPECT_EQ(macro_value("I2_OPTION"), nullptr);
}

TEST_F(WithMacros, NoVendorDefinesDefaultF77AndC2DropsCppTarget) {
    console([] {
        words({"-C=2p", "-FX=2"});
        apply_options_and_macros();
    });
    EXPECT_STREQ(macro_value("DEFAULT_F77"), "");
    EXPECT_STREQ(macro_value("CI2_OPTION"), "");
    EXPECT_STREQ(macro_value("I2_OPTION"), "");
    EXPECT_EQ(macro_value("CPP_TARGET"), nullptr);
}

} // namespace
