// tests/unit/storage/common_test.cpp - COMMON: the block table's limits, labels and their
// errors, layout signatures, member references in each -COM mode, and the size file read back.
#include "symbols/decl_harness.h"

#include <fstream>

#include "storage/common.h"
#include "symbols/arrays.h"
#include "symbols/params.h"

// The block table is run-wide, so it is emptied both before and after each test.
struct Common : DeclTest {
    void SetUp() override
    {
        DeclTest::SetUp();
        clear_table();
    }
    void TearDown() override
    {
        clear_table();
        DeclTest::TearDown();
    }
    // The table is run-wide; each test starts with an empty one.
    static void clear_table()
    {
        for (comblk &b : comtbl) {
            // Frees each label. Resetting to comblk{} leaves the label null, which is what
            // blocks() counts on.
            free(b.label);
            b = comblk{};
        }
    }
    // Feeds the text after the COMMON keyword to common_stmt and returns what it printed.
    std::string common(const std::string &rest) { return stmt(rest, [] { common_stmt(); }); }
    static int blocks()
    {
        // Entries are used from index 1. Counting stops at the first entry without a label, or at
        // MAX_COMMON_BLOCKS.
        int n = 0;
        while (n < MAX_COMMON_BLOCKS && comtbl[n + 1].label) n++;
        return n;
    }
    static std::string members(int index)
    {
        std::string out;
        // Members are chained through cnext in the data records, in statement order.
        for (const symbol *m = comtbl[index].members; m; m = sym_data(m)->cnext) out += m->name + std::string(" ");
        return out;
    }
};

TEST_F(Common, StatementItemsGoToTheirBlocks)
{
    // Items before the first label and after "//" go to the entry labeled "bc", made first because
    // a comes first. So a and d land in block 1, and b, c and e in x. e(3) makes e an array in
    // block 2 with neither SF_DECL nor SF_BYADDR set.
    EXPECT_EQ(common("a /x/ b, c // d /x/ e(3)"), "");
    ASSERT_EQ(blocks(), 2);
    EXPECT_STREQ(comtbl[1].label, "bc");
    EXPECT_STREQ(comtbl[2].label, "x");
    EXPECT_EQ(members(1), "a d ");
    EXPECT_EQ(members(2), "b c e ");
    symbol *e = lookup("e");
    EXPECT_EQ(e->cls, CL_ARRAY);
    EXPECT_EQ(sym_data(e)->common, 2);
    EXPECT_FALSE(e->flags & (SF_DECL | SF_BYADDR));
    // With -COM=u the labels get an "X" suffix. comreset_routine keeps the table, so the new
    // blocks take slots 3 and 4.
    on(OPT_COM, "u");
    reset();
    comreset_routine();
    EXPECT_EQ(common("p /y/ q"), "");
    EXPECT_STREQ(comtbl[3].label, "bcX");
    EXPECT_STREQ(comtbl[4].label, "yX");
}

TEST_F(Common, LabelErrors)
{
    // The MS-F77 vendor and warning level 2 are set so that the attribute-list messages in the
    // rows can appear.
    opts.vendor = VND_MS;
    opts.warning_level = 2;
    struct row {
        const char *text, *message;
    } rows[] = {
        {"/bc/ x", "ERROR: common label conflicts w/KORV blank common name"},
        {"/1/ x", "ERROR: expecting common label"},
        {"/x y", "ERROR: expecting trailing '/'"},
        {"/x/ 5", "ERROR: expecting name"},
        {"/x [near, 3]/ y", "WARNING: unexpected characters in MS-F77 attribute list"},
        {"/x [near", "ERROR: missing ']' in MS-F77 attribute list"},
    };
    for (const row &r : rows) EXPECT_NE(common(r.text).find(r.message), std::string::npos) << r.text;
    // "[huge]" is a recognised attribute and draws no message.
    EXPECT_EQ(common("/x [huge]/ z"), "");
    type(KW_INTEGER, " k");
    stmt("(np = 1)", [] { stmt_parameter(); });
    // np is a PARAMETER constant. In the next line, k is put in two blocks in one statement.
    EXPECT_NE(common("np").find("expecting only variables or arrays in common"), std::string::npos);
    EXPECT_NE(common("/w/ k, /v/ k").find("name used in two commons in the same routine"), std::string::npos);
}

TEST_F(Common, LabelsAreCutTo32CharactersAndTheTableHas2047Blocks)
{
    opts.warning_level = 2;
    std::string label33 = "abcdefghijklmnopqrstuvwxyz0123456";
    // A 33-character label warns, is cut to 32 and takes slot 1. Its 32-character prefix then
    // finds the same slot.
    std::string out = console([&] { EXPECT_EQ(comlookup(label33.c_str()), 1); });
    EXPECT_NE(out.find("common label name truncated"), std::string::npos);
    EXPECT_EQ(comlookup(label33.substr(0, 32).c_str()), 1);
    EXPECT_EQ(strlen(comtbl[1].label), 32u);
    // b2 through b2047 fill the slots after slot 1. One more new label ends the run, but an
    // existing label is still found in the last slot.
    for (int i = 2; i <= MAX_COMMON_BLOCKS; i++) comlookup(("b" + std::to_string(i)).c_str());
    EXPECT_EQ(blocks(), MAX_COMMON_BLOCKS);
    out = console([] { EXPECT_THROW(comlookup("one_more"), run_end); });
    EXPECT_NE(out.find("exceeded max number of labeled commons"), std::string::npos);
    EXPECT_EQ(comlookup("b2047"), MAX_COMMON_BLOCKS);
}

TEST_F(Common, SignaturesFollowNamesTypesAndOrder)
{
    EXPECT_EQ(common("/s/ a, b /t/ b2, a2"), "");
    for (const char *n : {"a", "b", "a2", "b2"}) implicit_type(lookup(n));
    // The signature sums position × sym_hash(name) × type code. Here a is 1 and b is 2, both REAL
    // by implicit typing. Swapping the order or changing a's type to INTEGER*4 changes the sum.
    int32_t ab = comsig(comtbl[1].members);
    EXPECT_EQ(ab, (int32_t)(1 * sym_hash("a", SYM_BUCKETS) * F_REAL + 2 * sym_hash("b", SYM_BUCKETS) * F_REAL));
    reset();
    comreset_routine();
    EXPECT_EQ(common("/s/ b, a"), "");
    for (const char *n : {"a", "b"}) implicit_type(lookup(n));
    EXPECT_NE(comsig(comtbl[1].members), ab);
    lookup("a")->type = F_INT4;
    EXPECT_NE(comsig(comtbl[1].members), ab);
}

TEST_F(Common, MemberReferencesByMode)
{
    comlookup("blk");
    struct row {
        const char *letters;
        uint16_t flags;
        const char *prefix;
    } rows[] = {
        {"", 0, "blk."},           {"", CM_CHGFILE, "_blk->"},    {"p", 0, "_blk->"},
        {"i", 0, "_blk->"},        {"m", 0, "blk."},              {"m", CM_DIFF, "_blk->"},
        {"", CM_DIFF, "blk."},     {"l", CM_CHGFILE, "blk_"},     {"x", CM_CHGFILE, ""},
    };
    for (const row &r : rows) {
        // opts is reset on each row so that letters from earlier rows do not pile up. The flags
        // decide the prefix along with the letters: for example, -COM=m gives "blk." but "_blk->"
        // with CM_DIFF.
        opts = settings{};
        on(OPT_COM, r.letters);
        comtbl[1].flags = r.flags;
        EXPECT_STREQ(comref(1), r.prefix) << r.letters << " " << r.flags;
    }
}

TEST_F(Common, SizeFileReadBack)
{
    // The fourth line has only two fields, so reading stops there with a message. Only blk, other
    // and low are kept, and the line after the short one is never read. "DIFF" and "diff" both set
    // CM_DIFF, and "const" leaves it clear.
    std::ofstream("kvcomsiz.dat") << "blk 400  DIFF\nother 8 const\nlow 12 diff\nshort 4\nnever 4 const\n";
    std::string out = console([] { read_comsiz("kvcomsiz.dat"); });
    EXPECT_NE(out.find("aborting read of 'kvcomsiz', expecting 3 fields"), std::string::npos);
    ASSERT_EQ(blocks(), 3);
    struct row {
        const char *label;
        long size;
        bool diff;
    } rows[] = {{"blk", 400, true}, {"other", 8, false}, {"low", 12, true}};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(comtbl[i + 1].label, rows[i].label);
        EXPECT_EQ(comtbl[i + 1].size_max, rows[i].size);
        EXPECT_EQ((comtbl[i + 1].flags & CM_DIFF) != 0, rows[i].diff);
    }
    // Writing back gives every DIFF block "  DIFF" in capitals, so low's "12 diff" comes back as
    // "12  DIFF".
    write_comsiz("again.dat");
    std::ifstream in("again.dat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "blk 400  DIFF\nother 8 const\nlow 12  DIFF\n");
    clear_table();
    // A missing file prints a hint and adds no blocks.
    out = console([] { read_comsiz("missing.dat"); });
    EXPECT_NE(out.find("can't find 'missing.dat'; prototype w/com=m option"), std::string::npos);
    EXPECT_EQ(blocks(), 0);
}
