// tests/unit/units/writers_test.cpp - type words, declarators, declarations by type, the
// multi-entry scheme, RETURN and -STR=i.
#include "units_fixture.h"

using WriterTest = UnitsTest;

// Builds a test symbol; the flags are OR-ed into whatever the table entry already holds, and both
// flags and class are cut to 8 bits.
static symbol *name(const char *text, int type, uint16_t chrlen = 0, unsigned flags = 0, int cls = CL_VAR)
{
    // Only data classes own a data-object record (the table frees it with the name).
    symbol *s = cls <= CL_VAR ? enter_data(text) : enter(text);
    s->type = (uint8_t)type;
    s->chrlen = chrlen;
    s->flags |= (uint8_t)flags;
    s->cls = (uint8_t)cls;
    return s;
}

TEST_F(WriterTest, DeclTypeWords)
{
    struct row {
        int type, kind;
        bool c_ints;
        const char *want;
    } rows[] = {
        {F_INT2, DK_AUTO, false, "short int "},   {F_INT4, DK_STATIC, false, "static long int "},
        {F_INT2, DK_ARG, false, "short "},        {F_INT4, DK_AUTO, true, "Int_4 "},
        {F_REAL, DK_AUTO, false, "float "},       {F_RECORD, DK_STATIC, false, "static void "},
        {F_CHAR, DK_STATIC, false, "static char "}, {F_LOG1, DK_ARG, false, "LOGICAL8 "},
        {F_DCPLX, DK_AUTO, false, "complex "},
    };
    for (const row &r : rows) {
        opts = settings{};
        // Only the -C=i row applies the C integer names, giving Int_4. typ_reset_c_ints runs after
        // every row so the next row starts from the default words.
        if (r.c_ints) {
            on(OPT_C, "i");
            typ_apply_c_ints();
        }
        // Local and static integers get "short int"/"long int", while an argument gets just
        // "short".
        EXPECT_EQ(text([&](outbuf *ob) { write_decl_type(r.type, r.kind, ob); }), r.want) << r.type;
        typ_reset_c_ints();
    }
}

TEST_F(WriterTest, Declarators)
{
    struct row {
        symbol *s;
        int kind;
        const char *want;
    } rows[] = {
        {name("x", F_REAL), DK_AUTO, "x"},
        {name("a", F_REAL, 0, SF_DUMMY | SF_BYADDR), DK_ARG, "*a"},
        {name("s", F_CHAR, 8), DK_AUTO, "s[8+1]"},
        {name("c", F_CHAR, 1, SF_FIXSTR), DK_STATIC, "c[1]"},
        {name("d", F_CHAR, CHRLEN_ASSUMED, SF_DUMMY | SF_BYADDR | SF_FIXSTR), DK_ARG, "*d"},
        {name("g", F_REAL, 0, 0, CL_PROC), DK_AUTO, "g()"},
        {name("h", F_CHAR, 4, 0, CL_PROC), DK_AUTO, "*h()"},
        {name("p", F_REAL, 0, SF_DUMMY | SF_BYADDR, CL_PROC), DK_ARG, "(*p)()"},
        {name("q", F_SUBR, 0, SF_DUMMY, CL_PROC), DK_AUTO, "(*q)()"},
    };
    for (const row &r : rows)
        EXPECT_EQ(text([&](outbuf *ob) { write_declarator(r.s, r.kind, ob); }), r.want) << r.s->name;

    // A dummy whose class is CL_PARAM can't be written as an argument, and the writer reports it
    // on the console.
    symbol *k = name("k", F_INT4, 0, SF_DUMMY, CL_PARAM);
    std::string console = run("", [&] { text([&](outbuf *ob) { write_declarator(k, DK_ARG, ob); }); });
    EXPECT_NE(console.find("argument k declared/used improperly"), std::string::npos);
}

TEST_F(WriterTest, DeclareByTypeGroups)
{
    name("x", F_REAL);
    name("k", F_INT2);
    name("y", F_REAL);
    sym_data(name("z", F_REAL))->oflags |= OF_STATIC;
    name("s", F_CHAR, 8);
    name("n", F_INT4);
    name("g", F_REAL, 0, 0, CL_PROC);
    name("sub", F_SUBR, 0, 0, CL_PROC);
    name("a", F_REAL, 0, SF_DUMMY | SF_BYADDR);
    name("m", F_REAL)->flags &= ~SF_DECL;
    sym_data(name("cm", F_REAL))->common = 1;
    // Groups come out as char, short, long, float, static float, then void. Names of one type
    // share a line, so x, y and g() are together. The dummy a, m without SF_DECL and cm in common
    // are not declared here.
    EXPECT_EQ(text([](outbuf *ob) { declare_by_type(ob); }),
              "\tchar s[8+1];\n"
              "\tshort int k;\n"
              "\tlong int n;\n"
              "\tfloat x, y, g();\n"
              "\tstatic float z;\n"
              "\tvoid sub();\n");
    EXPECT_EQ(text([](outbuf *ob) { declare_by_type(ob); }), "");  // every name written once
}

TEST_F(WriterTest, DeclareByTypeOnePerNameAndLongLists)
{
    // -S with l writes one name per declaration. Without it, sixteen doubles wrap after a comma
    // onto a tab-plus-two-spaces line, and no line exceeds 80 columns.
    on(OPT_S, "l");
    name("x", F_REAL);
    name("y", F_REAL);
    EXPECT_EQ(text([](outbuf *ob) { declare_by_type(ob); }), "\tfloat x;\n\tfloat y;\n");

    fresh();
    for (int i = 0; i < 16; i++) name(("var" + std::to_string(i)).c_str(), F_DBL);
    std::string got = text([](outbuf *ob) { declare_by_type(ob); });
    EXPECT_EQ(got.substr(0, 16), "\tdouble var0, va");
    EXPECT_NE(got.find(",\n\t  var"), std::string::npos) << got;
    for (size_t start = 0, nl; (nl = got.find('\n', start)) != std::string::npos; start = nl + 1)
        EXPECT_LE(nl - start, (size_t)80);
}

TEST_F(WriterTest, FunctionValueOfSingleEntryFunction)
{
    stmt("F(N)", [] { hdr_function(KW_CHARACTER, 12); });
    evaldecls(false, false);
    // A single-entry CHARACTER*12 function keeps its value in a static buffer with NUL room, and
    // RETURN hands that buffer back.
    EXPECT_EQ(text([](outbuf *ob) { declare_by_type(ob); }), "\tstatic char f_v[12+1];\n");
    stmt_return(SC_FUNCTION);
    EXPECT_EQ(std::string(ob_text(Hold)), "return(f_v);\n");
}

TEST_F(WriterTest, FunctionWithOneEntry)
{
    stmt("F(X)", [] { hdr_function(KW_REAL, 0); });
    stmt("E(Y)", [] { stmt_entry(); });
    evaldecls(false, false);
    // With an ENTRY, every dummy of every entry lives in the static struct _f. Each entry's C
    // function stores its own arguments there, calls the shared body _f_ with its entry number and
    // returns its own value. The body then copies the pointers back out.
    EXPECT_EQ(text([](outbuf *ob) { write_entry_scheme(ob); }),
              "static struct {\n"
              "\tfloat *x;\n"
              "\tfloat *y;\n"
              "\t} _f;\n"
              "static float f_v;\n"
              "static float e_v;\n"
              "double f( float *x )\n{\n"
              "\t_f.x = x;\n"
              "\t_f_( 0 );\n"
              "\treturn(f_v);\n"
              "}\n\n"
              "double e( float *y )\n{\n"
              "\t_f.y = y;\n"
              "\t_f_( 1 );\n"
              "\treturn(e_v);\n"
              "}\n\n"
              "_f_( _entry_ )\n"
              "int _entry_;\n"
              "{\n"
              "\tfloat *x = _f.x;\n"
              "\tfloat *y = _f.y;\n");
    // The scheme has already declared every name, so nothing is left for declare_by_type. Entry 1
    // jumps to its label, while 0 falls through to the routine's start.
    EXPECT_EQ(text([](outbuf *ob) { declare_by_type(ob); }), "");
    EXPECT_EQ(text([](outbuf *ob) { write_entry_switch(ob); }),
              "\tswitch( _entry_ ){\n"
              "\t\tcase 1: goto _e_;\n"
              "\t\tcase 0:\n"
              "\t\tdefault: break;\n"
              "\t\t}\n");
}

TEST_F(WriterTest, SubroutineEntriesShareTheAlternateReturn)
{
    // Both entries have a marker, but the struct holds one _altretn0 slot: T's own marker
    // _altretn1 is stored into it. C appears once in the struct, with its length c_L beside it.
    stmt("S(A,*,C)", [] { hdr_subroutine(); });
    stmt("T(*,B,C)", [] { stmt_entry(); });
    type(KW_CHARACTER, "*(*) C");
    evaldecls(false, false);
    std::string got = text([](outbuf *ob) { write_entry_scheme(ob); });
    EXPECT_EQ(got.substr(0, got.find("void s")),
              "static struct {\n"
              "\tfloat *a;\n"
              "\tshort *_altretn0;\n"
              "\tchar *c;   int c_L;\n"
              "\tfloat *b;\n"
              "\t} _s;\n");
    EXPECT_NE(got.find("void t( short *_altretn1, float *b, char *c, int c_L )\n{\n"
                       "\t_s._altretn0 = _altretn1;\n"
                       "\t_s.b = b;\n"
                       "\t_s.c = c;   _s.c_L = c_L;\n"
                       "\t_s_( 1 );\n"
                       "\treturn;\n"
                       "}\n\n"),
              std::string::npos)
        << got;
    EXPECT_NE(got.find("\tchar *c = _s.c;   int c_L = _s.c_L;\n"), std::string::npos) << got;
}

TEST_F(WriterTest, ReturnForms)
{
    stmt("S(A)", [] { hdr_subroutine(); });
    // RETURN 2 is refused because S declared no '*' markers.
    std::string console = stmt("2", [] { stmt_return(SC_SUBROUTINE); });
    EXPECT_NE(console.find("no alternate return defined"), std::string::npos);

    fresh();
    // At warning level 2, RETURN in a main program warns but still writes return.
    opts.warning_level = 2;
    stmt("P", [] { hdr_program(); });
    console = stmt("", [] { stmt_return(SC_PROGRAM); });
    EXPECT_NE(console.find("F77 main shouldn't contain RETURN"), std::string::npos);
    EXPECT_EQ(std::string(ob_text(Hold)), "return;\n");

    fresh();
    // -CD=a wraps each RETURN with a DEBUG_FUN trace of the routine name.
    on(OPT_CD, "a");
    stmt("S", [] { hdr_subroutine(); });
    stmt("", [] { stmt_return(SC_SUBROUTINE); });
    EXPECT_EQ(std::string(ob_text(Hold)),
              "#ifdef DEBUG_FUN\nfputs( \" <->s()\\n\", debug_fp );\n#endif\nreturn;\n");
}

TEST_F(WriterTest, StringInitialisation)
{
    // Under -STR=i, only non-fixed, non-dummy character names without DATA initialisation get
    // strini. Here that is s, t, u and w, written three calls to a line.
    on(OPT_STR, "i");
    name("s", F_CHAR, 8);
    name("t", F_CHAR, 4);
    name("one", F_CHAR, 1, SF_FIXSTR);
    name("d", F_CHAR, 5, SF_DUMMY | SF_BYADDR | SF_FIXSTR);
    name("u", F_CHAR, 2);
    name("w", F_CHAR, 3);
    sym_data(name("init", F_CHAR, 3))->oflags |= OF_DATAINIT;
    EXPECT_EQ(text([](outbuf *ob) { write_string_init(ob); }),
              "\t/* guarantee null terminated string initialization*/\n"
              "\tstrini(s,8); strini(t,4); strini(u,2);\n"
              "\tstrini(w,3);\n"
              "\t/* finished null terminated string initialization*/\n");
}
