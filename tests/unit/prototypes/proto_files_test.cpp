// tests/unit/prototypes/proto_files_test.cpp - prototype files: the reader's declarations,
// markers and malformed lines, and the text written back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "diag/diag.h"
#include "options/options.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/prototypes.h"
#include "support/fixtures.h"
#include "symbols/symbol.h"

// The buffers are global and outlive each test, so SetUp creates them only once. Options go back
// to defaults and the prototype table is cleared before and after every test.
class ProtoFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!Temp) create_buffers();
        reset_options();
        apply_options();
        reset_prototypes();
    }
    void TearDown() override { reset_prototypes(); }

    // Reads `text` as a prototype file; true when it was read to its end.
    static bool read(const std::string &text, bool read_only = false)
    {
        // fmemopen reads the string in place, so text must stay alive until the fclose below. A
        // failing read ends the run by throwing run_end, which turns into false, and stdout is
        // captured into console for the message checks.
        FILE *f = fmemopen((void *)text.data(), text.size(), "r");
        bool ok = true;
        testing::internal::CaptureStdout();
        try {
            read_prototype_file("p.h", f, read_only);
        } catch (const run_end &) {
            ok = false;
        }
        console = testing::internal::GetCapturedStdout();
        fclose(f);
        return ok;
    }
    // Writes the argument list into the shared Temp buffer after clearing it, so the text holds
    // types only: "float a[]" reads back as "float[]".
    static std::string params(const char *name)
    {
        outbuf *ob = Temp;
        ob_reset(ob);
        write_prototype_args(proto_lookup(name), ob);
        return ob_text(ob);
    }
    static inline std::string console;
};

TEST_F(ProtoFileTest, DeclarationsInsideThePrototypeSection)
{
    // Only the lines between #ifdef PROTOTYPES and #else are parsed, so the garbage after #else is
    // never seen. A comma after a declaration starts another function with the same return type:
    // s, t and u share void. An empty list, as in u(), sets PF_EMPTY and leaves the prototype not
    // fixed.
    ASSERT_TRUE(read("#include <kvrt.h>\n/* a comment */\n#ifdef PROTOTYPES\n"
                     "double f(long*, float a[], CHAR_INT);  // three slots\n"
                     "void s(ALTRETN, structp r, STRING, void (*)(), double x, float b[][10][3]),\n"
                     "     t(void), u();\n"
                     "#else\n garbage that is never read (\n#endif\n"));
    const prototype *f = proto_lookup("f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(proto_type(f), F_DBL);
    ASSERT_EQ(f->nargs, 3);
    EXPECT_EQ(f->args[0].word, F_INT4);
    EXPECT_EQ(f->args[1].word, F_REAL);
    EXPECT_EQ(f->args[1].ndims, 1);
    EXPECT_EQ(f->args[2].word, F_CHAR);
    EXPECT_EQ(params("f"), "f(long*,float[],CHAR_INT)");
    EXPECT_EQ(params("s"), "s(ALTRETN,structp,STRING,void(*)(),double,float[][10][3])");
    EXPECT_EQ(params("t"), "t(void)");
    EXPECT_TRUE(proto_lookup("u")->flags & PF_EMPTY);
    EXPECT_FALSE(proto_fixed(proto_lookup("u")));
}

TEST_F(ProtoFileTest, ReadOnlyRecordsAreDefinitionsAndASecondPrototypeIsIgnored)
{
    // A read-only read marks entries as definitions. A later declaration of g with another type is
    // warned about on its own line, 2, and ignored, so g keeps its long type, F_INT4.
    ASSERT_TRUE(read("long g(long*);\n", true));
    EXPECT_EQ(proto_lookup("g")->flags & (PF_DEF | PF_READONLY), PF_DEF | PF_READONLY);
    ASSERT_TRUE(read("\n/*x*/ double g(float*);\n"));
    EXPECT_EQ(console, "FILE: p.h, LINE #2\nPROTOTYPE WARNING: ignoring function prototype g(), since "
                       "previously installed\n");
    EXPECT_EQ(proto_type(proto_lookup("g")), F_INT4);
}

TEST_F(ProtoFileTest, MalformedLinesStopTheRunWithTheirLine)
{
    // A 5000-character name still yields the unknown-type message; only the text up to its colon
    // is compared.
    const std::string long_name(5000, 'x');
    struct row {
        const char *text;
        const char *message;
    } rows[] = {
        {"int f(long*);\nfoo g(void);\n", "unknown function type in C prototype: foo"},
        {"void f(\n  long*, blob);\n", "unknown type in C prototype arg: blob"},
        {"void f(float a[2][]);\n", "expecting dimension in prototype"},
        {"void f(float a[][1][2][3][4][5][6][7]);\n", "too many dimensions in prototype"},
        {"void f(long, void);\n", "illegal use of void type in prototype"},
        {"void f(vaxdescr);\n", "illegal vaxdescr (%DESCR) usage, pointer expected"},
        {"void f(long (*)[]);\n", "unexpected char(s) in prototype file"},
        {"void f(long*) g;\n", "unexpected char(s) in prototype file"},
        {"void f(long*\n", "unexpected char(s) in prototype file"},
        {"void f(long*); /* never closed", "unexpected end of prototype file"},
        {"void f(float a[9999999999999999999999]);\n", "expecting dimension in prototype"},
        {"void f(float a[][0]);\n", "expecting dimension in prototype"},
        {long_name.c_str(), "unknown function type in C prototype: "},
    };
    // Clearing the table for each row keeps one row's declarations from clashing with another's f.
    for (const row &r : rows) {
        reset_prototypes();
        EXPECT_FALSE(read(r.text)) << r.text;
        EXPECT_NE(console.find("FILE: p.h, LINE #"), std::string::npos) << r.text;
        EXPECT_NE(console.find(std::string("PROTOTYPE ERROR: ") + r.message), std::string::npos)
            << r.text << "\n" << console;
    }
}

TEST_F(ProtoFileTest, MarkersSwitchTheRunsOptions)
{
    // Markers in comments change the run. NP+ switches type promotion off by setting 'p' of
    // OPT_NO, and I4- switches FX=2 on, making the default integer F_INT2. After that, a plain I4
    // marker disagrees with the run and stops it.
    EXPECT_TRUE(read("/*<NP+> NO type promotion*/\n"));
    EXPECT_NE(console.find("turning OFF type promotion from prototype file"), std::string::npos);
    EXPECT_TRUE(opt_on(OPT_NO, 'p'));
    EXPECT_TRUE(read("/*<I4-> */\n"));
    EXPECT_NE(console.find("turning FX=2 option ON from prototype file"), std::string::npos);
    EXPECT_EQ(typ_default_int(), F_INT2);
    EXPECT_FALSE(read("/*<I4> default to INTEGER*4*/\n"));
    EXPECT_NE(console.find("prototypes defined with INTEGER*4 default!"), std::string::npos);
}

TEST_F(ProtoFileTest, MarkersCheckedAgainstTheRun)
{
    // Against the default run, NP- and I4 agree. Once 'p' of OPT_NO is on, NP- conflicts, and I8
    // and I2 each stop the run asking for the matching FX option.
    EXPECT_TRUE(read("/*<NP->*/\n/*<I4> default to INTEGER*4*/\n"));
    on(OPT_NO, "p");
    EXPECT_FALSE(read("/*<NP->*/\n"));
    EXPECT_NE(console.find("INI ERROR: prototypes defined with type promotion ON!"), std::string::npos);
    EXPECT_FALSE(read("/*<I8>*/\n"));
    EXPECT_NE(console.find("Turn ON FX=8, since Prototypes generated w/FX=8"), std::string::npos);
    EXPECT_FALSE(read("/*<I2>*/\n"));
    EXPECT_NE(console.find("Turn ON FX=2, since Prototypes generated w/FX=2"), std::string::npos);
}

TEST_F(ProtoFileTest, WrittenHeaderReadsBackTheSame)
{
    ASSERT_TRUE(read("void s(double,long*,CHAR_INT,float[][10],long[],ALTRETN);\n"
                     "complex z(complexf*);\nSTRING c(STRING);\nvoid n();\n"
                     "double w(long,long,long,long,long,long,long,long);\n"));
    // The buffer starts zeroed, so the written text is NUL-terminated for the string copy as long
    // as it stays below 4096 bytes.
    char buf[4096] = {};
    FILE *f = fmemopen(buf, sizeof buf, "w");
    write_prototype_file(f);
    fclose(f);
    std::string written = buf;
    // The marker lines come from the run's settings. Here c, n, s and w follow in name order, and
    // z follows an #include <complx.h>. The eight-argument w breaks after its seventh argument
    // onto a tab-indented line.
    EXPECT_EQ(written, "#ifdef __cplusplus\n extern \"C\" {\n#endif\n\n/*<NP->*/\n"
                       "/*<I4> default to INTEGER*4*/\n"
                       "STRING c(STRING);\nvoid n();\nvoid s(double,long*,CHAR_INT,float[][10],long[],ALTRETN);\n"
                       "double w(long,long,long,long,long,long,long,\n\tlong);\n"
                       "#include <complx.h>\ncomplex z(complexf*);\n"
                       "\n#ifdef __cplusplus\n }\n#endif\n");
    reset_prototypes();
    ASSERT_TRUE(read(written));
    EXPECT_EQ(params("s"), "s(double,long*,CHAR_INT,float[][10],long[],ALTRETN)");
    // ALTRETN reads back as an INTEGER*2 slot flagged with PA_ALTRET.
    EXPECT_EQ(proto_lookup("s")->args[5].word, F_INT2 | PA_ALTRET);
}

TEST_F(ProtoFileTest, UnprototypedListCountsInFirstSeenOrder)
{
    protos.unprototyped = {{"zeta", 3}, {"alpha", 1}};
    char buf[512] = {};
    FILE *f = fmemopen(buf, sizeof buf, "w");
    write_unprototyped_list(f);
    fclose(f);
    std::string text = buf;
    ASSERT_EQ(text.rfind("/*UNprototyped functions from KORVA run, ", 0), 0u);
    // Each count takes three columns before the name, and entries appear in stored order, zeta
    // before alpha, not sorted.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "  3   zeta()\n  1   alpha()\n");
}
