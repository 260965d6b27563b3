// tests/unit/io/cformat_test.cpp - the C-format interpreter of -IO=c/-IO=p: a FORMAT text and the
// items of one WRITE call give the printf format and its arguments.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "genexpr/gen_harness.h"
#include "io/io.h"

struct CformatTest : GenTest {
    void SetUp() override
    {
        GenTest::SetUp();
        if (!Tempio) create_buffers();
    }

    // The printf format and the arguments (joined by "; ") of one call writing `names`, or the
    // first message when the FORMAT is refused.
    std::string printf_of(const char *format, const char *names, bool ends = true)
    {
        std::vector<const xnode *> items;
        std::istringstream in(names);
        for (std::string n; std::getline(in, n, ',');) items.push_back(var(n.c_str()));
        std::vector<std::string> args;
        std::string out;
        testing::internal::CaptureStdout();
        try {
            cfmt_begin(format, true);
            out = cfmt_write(items, ends, args);
        } catch (stmt_abort &) {
            out = "abandoned";
        } catch (run_end &) {
            out = "run ended";
        }
        std::string console = testing::internal::GetCapturedStdout();
        if (out == "abandoned" || out == "run ended") return first_message(console);
        for (const std::string &a : args) out += "; " + a;
        return out;
    }
};

struct cfmt_row {
    const char *format, *names, *out;
};

TEST_F(CformatTest, EditDescriptorsBecomeConversionsAndText)
{
    const cfmt_row rows[] = {
        {"(1x,i5,f10.3)", "i,x", "\" %5ld%10.3f\\n\"; i; x"},
        {"('A=',f8.2)", "x", "\"A=%8.2f\\n\"; x"},
        {"(i3,2(1x,e12.4))", "i,x,d", "\"%3ld %12.4e %12.4e\\n\"; i; x; d"},
        {"(g10.3,d12.4)", "x,d", "\"%10.3g%12.4e\\n\"; x; d"},
        {"(i2/i2)", "i,j", "\"%2ld\\n%2ld\\n\"; i; j"},
        {"(i2,3x,i2,t10,i2)", "i,j,k", "\"%2ld   %2ld\\t%2ld\\n\"; i; j; k"},
        {"('HI',3habc,i2)", "i", "\"HIabc%2ld\\n\"; i"},
        {"(a4,a)", "c,c", "\"%4.4s%s\\n\"; c; c"},
        {"(l2)", "l", "\"%2c\\n\"; TorF(l)"},
        {"(2f6.1)", "z", "\"%6.1f%6.1f\\n\"; (z).r; (z).i"},
        {"('50%\"\\')", "", "\"50%%\\\"\\\\\\n\""},
        {"('X=',i2,$)", "i", "\"X=%2ld\"; i"},
    };
    for (const cfmt_row &r : rows) EXPECT_EQ(printf_of(r.format, r.names), r.out) << r.format;
}

// The list's end stops at ':' or the next data descriptor; more items than descriptors revert to
// the last group opened at the first level, or to the whole FORMAT, on a new record.
TEST_F(CformatTest, ListEndAndReversion)
{
    const cfmt_row rows[] = {
        {"(i3,:,' more')", "i", "\"%3ld\\n\"; i"},
        {"(i3,' more')", "i", "\"%3ld more\\n\"; i"},
        {"(i3,' more',i3)", "i", "\"%3ld more\\n\"; i"},
        {"(i5)", "i,j", "\"%5ld\\n%5ld\\n\"; i; j"},
        {"(1x,(i3))", "i,j,k", "\" %3ld\\n%3ld\\n%3ld\\n\"; i; j; k"},
        {"('T',2(i2,'-'))", "i,j,k", "\"T%2ld-%2ld-\\n%2ld-\\n\"; i; j; k"},
    };
    for (const cfmt_row &r : rows) EXPECT_EQ(printf_of(r.format, r.names), r.out) << r.format;
}

TEST_F(CformatTest, RefusedFormats)
{
    const cfmt_row rows[] = {
        {"i5", "i", "ERROR: expecting '(' for format beginning"},
        {"('x')", "i", "ERROR: missing FORMAT edits & output specified"},
        {"(0(i2))", "i", "ERROR: repeat count must be > 0"},
        {"(((((((((i2))))))))", "i", ""},
    };
    for (const cfmt_row &r : rows) {
        std::string got = printf_of(r.format, r.names);
        if (*r.out) EXPECT_EQ(got, r.out) << r.format;
        else EXPECT_NE(got.find("()'s in format nested too deeply"), std::string::npos) << got;
    }
}
