// tests/unit/options/usage_display_test.cpp - the paged help display and the help texts.
#include "options_fixture.h"

#include <sstream>
#include <vector>

namespace {

// Checks show_usage, which prints the usage line and each option's help entry a page at a time,
// reading one key from the given file at each prompt and then ending the run with status 1. Usage
// feeds it a temporary file of newlines as key presses and splits the output into lines to measure
// pages.
const char *const PROMPT = "[Press Enter to continue]";

struct Usage : OptionsTest {
    FILE *keys = nullptr;
    void SetUp() override {
        OptionsTest::SetUp();
        keys = tmpfile();
        fputs("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n", keys);
        rewind(keys);
    }
    void TearDown() override {
        fclose(keys);
        OptionsTest::TearDown();
    }
    static std::vector<std::string> lines(const std::string &text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }
};

TEST_F(Usage, PromptsBeforeTheFirstEntryAndEveryFullPage) {
    std::string out = console([&] { show_usage(keys); });
    ASSERT_TRUE(out.ends_with("<status 1>"));
    // Drops the ten characters of "<status 1>" before checking the text.
    out.erase(out.size() - 10);
    EXPECT_TRUE(out.starts_with("usage: korv filenames[.f] [-option]\n\noptions:\n\n"
                                "[Press Enter to continue]\n ALLOC:\tALLOCate local objects"));
    EXPECT_TRUE(out.ends_with(" XINC:\tFortran INClude file eXtension: -xinc=str\n"));

    // Every page, counted from its prompt line, holds at most 24 lines.
    std::vector<std::string> all = lines(out);
    std::vector<int> page_lengths;
    int prompts = 0;
    for (const std::string &l : all) {
        if (l == PROMPT) {
            ++prompts;
            page_lengths.push_back(0);
        }
        if (!page_lengths.empty()) ++page_lengths.back();
    }
    for (int n : page_lengths)
        EXPECT_LE(n, HELP_PAGE_LINES);
    // Each key read consumes one newline byte of keys, so the file position equals the prompt
    // count.
    EXPECT_EQ(ftell(keys), prompts); // one key read per prompt
    EXPECT_GT(prompts, 1);
}

TEST_F(Usage, EntriesAreWrittenWithTheirHelpTexts) {
    std::string out = console([&] { show_usage(keys); });
    for (const char *entry : {
             " W:\tWarning message level, -W=0(none), 1(default), 2(all)\n",
             " FOR:\tFORTRAN vendor options (mutually exclusive)\n"
             "  FOR=CRAY | custom | DG | IBMVS | MS | PRIME | SGI | SUN | VAX)\n",
             "  x(.xor.) y(long card image lines) z(COMPLEX*16) \"(dbl quote strs)\n",
             "  \"(PDP \"octal constants)\n",
             " CT:\tmisc C Transls, -CT=   a(ansi C) \n",
         })
        EXPECT_NE(out.find(entry), std::string::npos) << entry;
    int listed = 0;
    for (const option_entry &e : option_table)
        listed += out.find(std::string("\n ") + e.opt_name + ":\t") != std::string::npos;
    EXPECT_EQ(listed, N_OPTS);
}

TEST_F(Usage, CommandLineWithoutArgumentsShowsHelp) {
    char prog[] = "korv";
    char *argv[] = {prog, nullptr};
    // stdin is swapped for the key file for this call, so the help display's prompts do not wait
    // on the terminal.
    FILE *saved = stdin;
    stdin = keys;
    std::string out = console([&] { parse_command_line(1, argv, ""); });
    stdin = saved;
    EXPECT_TRUE(out.starts_with("usage: korv"));
    EXPECT_TRUE(out.ends_with("<status 1>"));
}

// A key file already at end of input still ends the run instead of waiting.
TEST_F(Usage, EndOfInputDoesNotHang) {
    FILE *empty = tmpfile();
    EXPECT_TRUE(console([&] { show_usage(empty); }).ends_with("<status 1>"));
    fclose(empty);
}

} // namespace
