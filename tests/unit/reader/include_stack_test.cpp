// tests/unit/reader/include_stack_test.cpp - nesting, the search rule, $NAME expansion and the
// file and line that messages name.
#include "reader_harness.h"

namespace {

const char *const invalid_label = "\nERROR: invalid char in label field\n";

TEST_F(ReaderTest, MessagesNameTheIncludedFileAndLine) {
    write_file("a.inc", "      A = 1\nD     bad\n      B = 2\n");
    reader_run run = read_text("      X = 1\n#include a.inc\n      Y = 2\nD     bad2\n");
    EXPECT_EQ(run.stream, "X = 1\n<24>include a.inc\nA = 1\nB = 2\n\nY = 2\n\n");
    EXPECT_EQ(run.console, std::string(invalid_label) + "File a.inc, Line #2\nD     bad\n^\n" +
                               invalid_label + "File t.f, Line #4\nD     bad2\n^\n");
}

// t.f includes i1.inc, which includes i2.inc, ... up to i<depth>.inc.
void write_chain(int depth) {
    // write_chain(n) gives n include files under t.f, the last one holding the only statement.
    write_file("t.f", "#include i1.inc\n");
    for (int i = 1; i <= depth; ++i)
        write_file("i" + std::to_string(i) + ".inc",
                   i < depth ? "#include i" + std::to_string(i + 1) + ".inc\n" : "      X = 1\n");
}

TEST_F(ReaderTest, SevenIncludeLevelsAboveTheFileAreAccepted) {
    write_chain(7);
    reader_run run = read_file("t.f");
    EXPECT_EQ(run.console, "");
    EXPECT_NE(run.stream.find("X = 1"), std::string::npos);
}

TEST_F(ReaderTest, EighthIncludeLevelIsFatal) {
    write_chain(8);
    // The caret after 15 blanks sits just past the 15 characters of "#include i8.inc" in i7.inc.
    reader_run run = read_file("t.f");
    // The echo shows the preprocessor marker of the line buffer as the '#' it stands for.
    EXPECT_EQ(run.console, "File i7.inc, Line #1\n#include i8.inc\n" + blanks(15) +
                               "^\n FATAL ERROR: include files nested too deeply\n");
}

TEST_F(ReaderTest, FileIncludingItselfStopsAtTheLimit) {
    // A file that includes itself is stopped by the same nesting limit, and the fatal error ends
    // the run instead of looping.
    reader_run run = read_text("#include t.f\n");
    EXPECT_NE(run.console.find(" FATAL ERROR: include files nested too deeply\n"),
              std::string::npos);
    EXPECT_NE(run.stream.find("<run ended>"), std::string::npos);
}

TEST_F(ReaderTest, MissingFileIsFatal) {
    reader_run run = read_text("#include nowhere.inc\n");
    EXPECT_NE(run.console.find(" FATAL ERROR: Can't open file -- nowhere.inc\n"),
              std::string::npos);
}

TEST_F(ReaderTest, SearchRule) {
    std::filesystem::create_directories("lib");
    write_file("lib/x.inc", "");
    write_file("y.inc", "");
    std::string opened;
    // Path entries split at ';' and ':' are tried with the name's last part, so src/x.inc is found
    // as lib/x.inc.
    FILE *f = open_in_search_path("src/x.inc", "none;lib:other", opened);
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(opened, "lib/x.inc");
    // The backslash also splits the name; y.inc is in no path entry and is opened from the current
    // folder.
    f = open_in_search_path("src\\y.inc", "lib/", opened); // last component alone
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(opened, "y.inc");
    EXPECT_EQ(open_in_search_path("lib", "", opened), nullptr); // a folder is no source file
}

TEST_F(ReaderTest, EnvironmentNamesInIncludeNames) {
    setenv("KORVASRC", "/proj", 1);
    unsetenv("KORVANONE");
    // A $NAME that is set is replaced; unset names, a '$' before a digit and a trailing '$' stay
    // as written.
    EXPECT_EQ(expand_env_names("$KORVASRC/defs.inc"), "/proj/defs.inc");
    EXPECT_EQ(expand_env_names("$KORVANONE/defs.inc"), "$KORVANONE/defs.inc");
    EXPECT_EQ(expand_env_names("a$1/$"), "a$1/$");
    std::filesystem::create_directories("sub");
    write_file("sub/defs.inc", "      Z = 1\n");
    setenv("KORVASRC", "sub", 1);
    EXPECT_EQ(push_source("$KORVASRC/defs.inc", ""), "sub/defs.inc");
    // push_source returns the expanded name; the first file is at depth 0, and once pop_source
    // gives -1 no file or line remains.
    EXPECT_EQ(source_depth(), 0);
    EXPECT_STREQ(file_name_at(0), "sub/defs.inc");
    EXPECT_EQ(file_name_at(1), nullptr);
    EXPECT_EQ(pop_source(), -1);
    EXPECT_EQ(current_file_name(), nullptr);
    EXPECT_EQ(current_line(), 0);
}

TEST_F(ReaderTest, SourceEndedHookSeesEveryFile) {
    // The hook takes a plain function, so the lambda cannot capture and writes to a static vector,
    // cleared first.
    static std::vector<int> ended;
    ended.clear();
    reader_hook.source_ended = [](int level) { ended.push_back(level); };
    write_file("a.inc", "      A = 1\n");
    read_text("#include a.inc\n      X = 1\n");
    reader_hook.source_ended = nullptr;
    // Files report their level as they end: a.inc at 1 first, then t.f at 0.
    EXPECT_EQ(ended, (std::vector<int>{1, 0}));
}

} // namespace
