// tests/unit/options/option_words_test.cpp - words into the option table and the file-name list:
// appending, the ~ form, korv.cfg words, project and option files, limits, the search path.
#include "options_fixture.h"

#include <vector>

namespace {

// Checks how words reach the option table and the file-name list before interpretation:
// -NAME=value appends, ~NAME replaces or clears, a dashless word is a file name on the command
// line but an option in korv.cfg, a bare name with a .prj file reads that file, and -F reads an
// option file. Count and size limits, files that name themselves and the korv.cfg search path are
// covered too.
struct WordCase {
    const char *name;
    std::vector<const char *> words;
    opt_id opt;
    const char *value;
    bool given;
};

// The -M and -PF lists join with a single comma, none added when the new value starts with one; ~
// with no or empty value also clears the given flag.
const WordCase word_cases[] = {
    {"AppendsAndKeepsCase", {"-fx=u", "-FX=Y"}, OPT_FX, "uY", true},
    {"ResetWithoutValueClearsAndUngives", {"-FX=u", "~FX"}, OPT_FX, "", false},
    {"ResetWithEmptyValueCountsAsAbsent", {"-FX=u", "~FX="}, OPT_FX, "", false},
    {"ResetWithValueReplaces", {"-FX=u", "~FX=y"}, OPT_FX, "y", true},
    {"BareOptionIsGivenWithoutValue", {"-V"}, OPT_V, "", true},
    {"ValueKeepsLaterEqualsSigns", {"-M=A:x=1"}, OPT_M, "A:x=1", true},
    {"MacroListsJoinWithComma", {"-M=A", "-m=B:1"}, OPT_M, "A,B:1", true},
    {"PrototypeListsJoinOnce", {"-PF=mine", "-PF=,lib"}, OPT_PF, "mine,lib", true},
};

class Words : public OptionsTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(Words, GiveTheValueAndFlag) {
    const WordCase &c = GetParam();
    for (const char *w : c.words)
        process_word(w, WS_COMMAND);
    EXPECT_EQ(value(c.opt), c.value);
    EXPECT_EQ(given(c.opt), c.given);
    EXPECT_TRUE(file_names.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, Words, ::testing::ValuesIn(word_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The warning quotes the word only up to its '='; on the command line a dashless word is a file
// name.
TEST_F(OptionsTest, UnknownOptionIsWarnedAboutAsFarAsItsEquals) {
    EXPECT_EQ(console([] {
                  words({"-NOPE=1", "FX=y"});
              }),
              "\nWARNING: ignoring cmd line string \"-NOPE\"\n");
    EXPECT_EQ(file_names, std::vector<std::string>{"FX=y"}); // a file name on the command line
}

// In korv.cfg '#' starts a comment line, and the dash is optional.
TEST_F(OptionsTest, ConfigWordWithoutDashIsAnOption) {
    write("korv.cfg", "# defaults\nFX=y  -S=b\n~W\n");
    EXPECT_EQ(console([] { read_config_file(""); }), "");
    EXPECT_EQ(value(OPT_FX), "y");
    EXPECT_EQ(value(OPT_S), "b");
    EXPECT_TRUE(file_names.empty());
}

TEST_F(OptionsTest, MissingConfigIsOnlyAWarning) {
    EXPECT_EQ(console([] { read_config_file(""); }),
              "\nWARNING: could not find (or open) configuration file \"korv.cfg\"\n");
}

// The .prj words replace "prog": the '#' line is skipped, its file names come in order before
// "other", and its -FX values append.
TEST_F(OptionsTest, BareNameReadsItsProjectFileWhenOneExists) {
    write("prog.prj", "-FX=u a\n# b c\n   d.f -FX=y\n");
    words({"prog", "other"});
    EXPECT_EQ(value(OPT_FX), "uy");
    EXPECT_EQ(file_names, (std::vector<std::string>{"a", "d.f", "other"}));
}

// -IN prefixes both the project and -F files; '/' is added only when missing, and a bare -IN
// clears the directory and the given flag.
TEST_F(OptionsTest, InputDirectoryPrefixesProjectAndOptionFiles) {
    write("src/prog.prj", "a\n");
    write("src/more.opt", "-W=2 b\n");
    words({"-IN=src", "prog", "-F=more.opt"});
    EXPECT_EQ(opts.input_dir, "src/");
    EXPECT_EQ(file_names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(value(OPT_W), "2");
    words({"-in=src/"});
    EXPECT_EQ(opts.input_dir, "src/");
    words({"-IN"});
    EXPECT_EQ(opts.input_dir, "");
    EXPECT_FALSE(given(OPT_IN));
}

TEST_F(OptionsTest, ProjectAndOptionFileErrors) {
    EXPECT_EQ(console([] { words({"gone.prj"}); }),
              " FATAL ERROR: Can't open file -- gone.prj\n<status 1>");
    EXPECT_EQ(console([] { words({"-F"}); }),
              " FATAL ERROR: missing filename for \"F\" command line option\n<status 1>");
    std::filesystem::create_directory("dir.prj");
    EXPECT_EQ(console([] { words({"dir"}); }), ""); // a directory is no project file
    EXPECT_EQ(file_names, std::vector<std::string>{"dir"});
}

// A file met again along the current chain of nested reads, directly or through another (a.opt,
// b.opt, ./a.opt), ends the run; the same file read twice one after the other does not.
TEST_F(OptionsTest, FileThatNamesItselfEndsTheRun) {
    write("prog.prj", "-FX=u prog\n");
    EXPECT_EQ(console([] { words({"prog"}); }),
              " FATAL ERROR: Project or option file names itself -- prog.prj\n<status 1>");
    write("a.opt", "-F=b.opt\n");
    write("b.opt", "x -F=./a.opt\n");
    EXPECT_EQ(console([] { words({"-F=a.opt"}); }),
              " FATAL ERROR: Project or option file names itself -- ./a.opt\n<status 1>");
    write("twice.opt", "-F=c.opt -F=c.opt\n"); // read twice, not nested: fine
    write("c.opt", "-V\n");
    EXPECT_EQ(console([] { words({"-F=twice.opt"}); }), "");
}

// MAX_FILES + 1 names are offered; the last is dropped with a warning.
TEST_F(OptionsTest, FileNamesBeyondTheLimitAreWarnedAbout) {
    std::string out = console([] {
        for (size_t i = 0; i <= MAX_FILES; ++i)
            process_word("f" + std::to_string(i), WS_COMMAND);
    });
    EXPECT_EQ(file_names.size(), MAX_FILES);
    EXPECT_EQ(file_names.back(), "f999");
    EXPECT_EQ(out, "\nWARNING: more than 1000 file names, ignoring \"f1000\"\n");
}

// MAX_OPT_VALUE - 1 characters plus "y" fill the value to 4094; one more ends the run, and a ~
// reset meets the same limit.
TEST_F(OptionsTest, ValueLimitIs4094Characters) {
    std::string most(MAX_OPT_VALUE - 1, 'u');
    process_word("-FX=" + most, WS_COMMAND);
    process_word("-FX=y", WS_COMMAND);
    EXPECT_EQ(value(OPT_FX).size(), 4094u);
    EXPECT_EQ(console([] { process_word("-fx=z", WS_COMMAND); }),
              " LIMIT ERROR: option FX string size\n<status 1>");
    EXPECT_EQ(console([] { process_word("~S=" + std::string(4095, 'b'), WS_COMMAND); }),
              " LIMIT ERROR: option S string size\n<status 1>");
}

// A comment line longer than 120 characters is still skipped whole; only a word beyond
// MAX_FILE_WORD ends the run.
TEST_F(OptionsTest, OptionFileWordsHaveNoShortLimit) {
    std::string long_value(300, 'u');
    write("long.opt", "-FX=" + long_value + "\n#" + std::string(200, 'x') + " -V\n");
    words({"-F=long.opt"});
    EXPECT_EQ(value(OPT_FX), long_value); // not cut at 120 characters
    EXPECT_FALSE(given(OPT_V));           // a long comment line stays a comment
    write("huge.opt", std::string(MAX_FILE_WORD + 1, 'x'));
    EXPECT_EQ(console([] { words({"-F=huge.opt"}); }),
              " LIMIT ERROR: option file word size\n<status 1>");
}

// korv.cfg is read before argv, so ~FX=y replaces its u while W=2 stays; "cfgname" names no option
// and is only warned about.
TEST_F(OptionsTest, CommandLineReadsConfigFirstThenArguments) {
    write("korv.cfg", "FX=u W=2 cfgname\n");
    char prog[] = "korv", a[] = "a.f", fx[] = "~FX=y";
    char *argv[] = {prog, a, fx};
    EXPECT_EQ(console([&] { EXPECT_EQ(parse_command_line(3, argv, ""), 1); }),
              "\nWARNING: ignoring cmd line string \"cfgname\"\n");
    EXPECT_EQ(value(OPT_FX), "y");
    EXPECT_EQ(value(OPT_W), "2");
    EXPECT_EQ(file_names, std::vector<std::string>{"a.f"});
}

// The home part loses trailing whitespace and joins PATH with ';' unless it already ends in one;
// no home gives PATH alone, no PATH leaves a trailing ';'.
TEST_F(OptionsTest, SearchPathJoinsHomeAndPath) {
    EXPECT_EQ(make_search_path(nullptr, "/bin:/usr/bin"), "/bin:/usr/bin");
    EXPECT_EQ(make_search_path("", "/bin"), "/bin");
    EXPECT_EQ(make_search_path("/kv \t", "/bin"), "/kv;/bin");
    EXPECT_EQ(make_search_path("/kv;", "/bin"), "/kv;/bin");
    EXPECT_EQ(make_search_path("/kv", nullptr), "/kv;");
}

// Path directories split at ':' or ';' and may end in '/'. The name as given is tried first, then
// its base name in each directory, then the base name in the current directory.
TEST_F(OptionsTest, SearchPathFindsTheBaseNameInEachDirectory) {
    write("d2/korv.cfg", "from-d2");
    write("d3/korv.cfg", "from-d3");
    auto found = [](const std::string &name, const std::string &path) {
        FILE *f = find_in_search_path(name, path, "r");
        if (!f) return std::string("none");
        char buf[32] = {};
        fgets(buf, sizeof buf, f);
        fclose(f);
        return std::string(buf);
    };
    EXPECT_EQ(found("korv.cfg", "d1:d2;d3"), "from-d2");
    EXPECT_EQ(found("korv.cfg", "d1;d3/"), "from-d3");
    EXPECT_EQ(found("elsewhere/d3/korv.cfg", "d2"), "from-d2");
    EXPECT_EQ(found("d3/korv.cfg", "d2"), "from-d3"); // the name as given comes first
    EXPECT_EQ(found("korv.cfg", ""), "none");
    write("korv.cfg", "here");
    EXPECT_EQ(found("nowhere/korv.cfg", "d1"), "here"); // finally the current directory
}

// A trailing comma adds no entry, but the leading comma of ~PF=,lib gives an empty first entry.
TEST_F(OptionsTest, PrototypeFileNames) {
    EXPECT_EQ(prototype_file_names(), std::vector<std::string>{""});
    words({"-PF=mine,lib1,lib2,"});
    EXPECT_EQ(prototype_file_names(), (std::vector<std::string>{"mine", "lib1", "lib2"}));
    words({"~PF=,lib"});
    EXPECT_EQ(prototype_file_names(), (std::vector<std::string>{"", "lib"}));
}

} // namespace
