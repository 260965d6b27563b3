// tests/unit/output/comment_text_test.cpp - FORTRAN comments that try to end, open or continue
// a C comment, or to start a preprocessor line, stay comment text in the C korv writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "c_comments.h"
#include "output/outbuf.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode so the generated C and the logs reach the checks byte for byte, with any CR
// left in place.
std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lower-cases so the "cmt" search matches however the translator cased a comment word; the lambda
// takes unsigned char so that std::tolower stays defined for bytes above 127.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// One fixture translated with some options: every comment word of it starts with "cmt", and the
// named ones must reach the C as comment text.
struct comment_case {
    // Only files[0] is named to the translator; the others are copied next to it so it can find
    // them, as defs.inc for incl.f.
    std::vector<std::string> files;   // the first is translated
    std::string options;
    // Lowercase comment words that must turn up somewhere in the comment text of the written C;
    // fixture words not listed may be dropped, but none may appear outside a comment.
    std::vector<std::string> kept;
};

// The same fixture under stricter options keeps fewer words: inject.f keeps 14 with no options, 5
// with -S=p and 3 with -S=c.
const comment_case cases[] = {
    {{"inject.f"}, "",
     {"cmtaa", "cmtinjected", "cmtab", "cmtac", "cmtad", "cmtae", "cmtaf", "cmtag", "cmtah",
      "cmtai", "cmtaj", "cmtak", "cmtal", "cmtam"}},
    {{"inject.f"}, "-S=p", {"cmtinjected", "cmtac", "cmtaf", "cmtah", "cmtak"}},
    {{"inject.f"}, "-S=c", {"cmtinjected", "cmtac", "cmtag"}},
    {{"decls.f"}, "-S=zt", {"cmtba", "cmtbb", "cmtbc", "cmtbd", "cmtbe"}},
    {{"decls.f"}, "-S=ztp", {"cmtba", "cmtbc", "cmtbe"}},
    {{"incl.f", "defs.inc"}, "-FX=m", {"cmtca", "cmtcb", "cmtcc", "cmtce"}},
    {{"struct.f"}, "-FXV=r -FX=s", {"cmtdb", "cmtdc"}},
};

// Lets gtest print a failing parameter as its fixture and options rather than as raw bytes.
void PrintTo(const comment_case &k, std::ostream *os) { *os << k.files[0] << " " << k.options; }

class CommentText : public ::testing::TestWithParam<comment_case> {};

// A run passes only if three things hold: the translator exits with 0, no comment word leaks out
// of a C comment in any .c or .h it wrote, and the main .c still passes a syntax check.
TEST_P(CommentText, StaysInsideItsComment) {
    const comment_case &k = GetParam();
    // The process id keeps parallel test processes apart, and removing the directory first clears
    // whatever an earlier failed run left behind.
    fs::path work = fs::temp_directory_path() / ("korv_cmt_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    for (const std::string &f : k.files)
        fs::copy_file(fs::path(KORVA_TEST_DATA) / "comment_text" / f, work / f);
    // The translator gets the stem, "inject" for inject.f, and runs inside the work directory with
    // KVHOME set to that same directory.
    std::string base = fs::path(k.files[0]).stem().string();
    std::string cmd = "cd " + work.string() + " && KVHOME=" + work.string() + " " + KORV_BINARY +
                      " " + base + " " + k.options + " >korv.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurp(work / "korv.log");

    std::string live, comments;
    for (const fs::directory_entry &e : fs::directory_iterator(work)) {
        std::string ext = e.path().extension().string();
        if (ext != ".c" && ext != ".h") continue;
        // Each file is split into live text and comment text. A non-empty fault means a comment
        // was opened, closed or continued where it should not be.
        c_text t = split_c_comments(slurp(e.path()));
        EXPECT_EQ(t.fault, "") << e.path();
        live += t.live;
        comments += t.comments;
    }
    // Any "cmt" in live text means a comment word escaped, as code or as a preprocessor line.
    EXPECT_EQ(lower(live).find("cmt"), std::string::npos) << live;
    for (const std::string &w : k.kept) EXPECT_NE(lower(comments).find(w), std::string::npos) << w;

    // The runtime headers sit three levels above the test data. -fsyntax-only parses and
    // type-checks without writing output.
    fs::path runtime = fs::path(KORVA_TEST_DATA) / ".." / ".." / ".." / "runtime";
    std::string cc = "cd " + work.string() + " && gcc -std=gnu17 -fsyntax-only -fcommon -I " +
                     runtime.string() + " -I . " + base + ".c >gcc.log 2>&1";
    EXPECT_EQ(std::system(cc.c_str()), 0) << slurp(work / "gcc.log");
    // Reached only when no assertion failed, because a failed ASSERT_EQ returns early and leaves
    // the directory in place for inspection.
    fs::remove_all(work);
}

// gtest names allow only letters, digits and underscores, so only those are kept from the options:
// "inject" with "-S=p" becomes "injectSp".
std::string case_name(const ::testing::TestParamInfo<comment_case> &info) {
    std::string name = fs::path(info.param.files[0]).stem().string();
    for (char c : info.param.options)
        if (std::isalnum((unsigned char)c)) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CommentText, ::testing::ValuesIn(cases), case_name);

// The rewriting itself, one case per hazard.
TEST(CommentSafe, RewritesWhatWouldEndOpenOrContinueAComment) {
    const std::pair<const char *, const char *> table[] = {
        {" */ x /* ", " *> x <* "},     {"/ a", " / a"},       {"a/", "a/"},
        {"end \\", "end ?"},            {"a\\b", "a\\b"},      {"*/*/", "*>*>"},
        {"/*/", " <*>"}, {"/**/", " <**>"},             {"tab\there", "tab\there"},
        {"cr\rlf\n", "cr?lf?"},         {"", ""},
    };
    for (auto [in, out] : table) EXPECT_EQ(comment_safe(in), out) << in;
}

// The splitter finds every way a comment could go wrong.
TEST(SplitCComments, FindsCommentsThatEndElsewhere) {
    const std::pair<const char *, const char *> table[] = {
        {"/* a */ int x; // b\n", ""},
        {"char *s = \"/* */\";\n", ""},
        {"/* a /* b */\n", "'/*' inside a comment"},
        {"/* a */ b */\n", "'*/' outside a comment"},
        {"// a \\\nint x;\n", "a // comment is continued by a backslash"},
        {"/* a\n", "a comment is not closed"},
        {"/* a *\\\n/ int x;\n", ""},
        {"/* a/*/\n", ""},
        {"/* a \x01 */\n", "a control character in a comment"},
    };
    for (auto [in, fault] : table) EXPECT_EQ(split_c_comments(in).fault, fault) << in;
}

} // namespace
