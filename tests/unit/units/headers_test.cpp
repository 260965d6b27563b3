// tests/unit/units/headers_test.cpp - unit headers, argument lists and the C function header.
#include "units_fixture.h"

#include "symbols/decl_links.h"

using HeaderTest = UnitsTest;

TEST_F(HeaderTest, SubroutineWithAlternateReturnMarkers)
{
    // Two '*' markers yield only one C parameter, the short pointer _altretn0, placed where the
    // first marker stood; so count is 3 (A, marker, B) while markers is 2, and the routine's value
    // and ue.altret both point at that argument.
    EXPECT_EQ(stmt("S(A,*,B,*)", [] { hdr_subroutine(); }), "");
    ASSERT_EQ(ue.count, 1);
    const entry_point *ep = ue.ep[0];
    EXPECT_EQ(ep->count, 3);
    EXPECT_EQ(ep->markers, 2);
    EXPECT_STREQ(ep->args[1]->name, "_altretn0");
    EXPECT_EQ(ue.altret, ep->args[1]);
    EXPECT_EQ(ep->value, ue.altret);
    EXPECT_EQ(rt.unit_kind, SC_SUBROUTINE);
    evaldecls(false, false);
    EXPECT_EQ(header(), "void s( float *a, short *_altretn0, float *b )\n{\n");
}

TEST_F(HeaderTest, CharacterFunctionWithCharacterDummy)
{
    // The function is CHARACTER*8, so its value symbol f_v is a character of length 8; the
    // assumed-length dummy S then needs the extra int s_L right after char *s in the header.
    stmt("F(S, N)", [] { hdr_function(KW_CHARACTER, 8); });
    type(KW_CHARACTER, "*(*) S");
    type(KW_INTEGER, "N");
    const symbol *v = ue.ep[0]->value;
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->name, "f_v");
    EXPECT_EQ(v->type, F_CHAR);
    EXPECT_EQ(v->chrlen, 8);
    evaldecls(false, false);
    EXPECT_EQ(header(), "STRING f( char *s, int s_L, long *n )\n{\n");
}

// Result types (promoted), the -S forms and the type words of arguments.
TEST_F(HeaderTest, HeaderForms)
{
    // Each row starts from fresh(), so -S letters and the argument's type never leak into the next
    // row.
    struct row {
        const char *s_letters;
        int keyword, length;
        // The header shows the result promoted: REAL returns double, INTEGER*2 returns long and
        // LOGICAL*1 returns LOGICAL32. With no type statement X stays float *; with INTEGER*2 it
        // becomes short * and with INTEGER*4 long *.
        int arg_len;  // INTEGER*n X after the header, 0 none
        const char *want;
    } rows[] = {
        {"", KW_REAL, 0, 0, "double g( float *x )\n{\n"},
        {"", KW_INTEGER, 2, 2, "long g( short *x )\n{\n"},
        {"", KW_LOGICAL, 1, 4, "LOGICAL32 g( long *x )\n{\n"},
        {"v", KW_DOUBLE, 0, 0, "double /*FUNCTION*/ g( float *x )\n{\n"},
        {"s", KW_DOUBLE, 0, 0, "double g(float *x)\n{\n"},
    };
    for (const row &r : rows) {
        fresh();
        if (*r.s_letters) on(OPT_S, r.s_letters);
        stmt("G(X)", [&] { hdr_function(r.keyword, r.length); });
        if (r.arg_len) stmt("X", [&] { typestmt(KW_INTEGER, r.arg_len, SC_FUNCTION); });
        evaldecls(false, false);
        EXPECT_EQ(header(), r.want) << r.keyword;
    }
}

TEST_F(HeaderTest, ProgramIsMainAndNameNotKept)
{
    // -V makes the handler echo the program name to the console. The C procedure is always main__,
    // and the FORTRAN name is not entered in the symbol table.
    on(OPT_V, "");
    EXPECT_EQ(stmt("HELLO", [] { hdr_program(); }), "PROGRAM: hello\n");
    ASSERT_EQ(ue.count, 1);
    EXPECT_STREQ(ue.ep[0]->proc->name, "main__");
    EXPECT_EQ(lookup("hello"), nullptr);
    EXPECT_EQ(rt.unit_kind, SC_PROGRAM);
}

TEST_F(HeaderTest, BlockDataNames)
{
    // B0 to B4, read in that order, become blkdata0 to blkdata4 without a message. B5 keeps its
    // own lower-cased name and only gets the console note.
    for (int i = 0; i < 6; i++) {
        fresh();
        std::string console = stmt("B" + std::to_string(i), [] { hdr_blockdata(); });
        const char *name = ue.ep[0]->proc->name;
        if (i < 5) {
            EXPECT_EQ(name, "blkdata" + std::to_string(i));
            EXPECT_EQ(console, "");
        } else {
            EXPECT_STREQ(name, "b5");
            EXPECT_NE(console.find("named block data call must be MANUALLY ADDED to C's main()"),
                      std::string::npos);
        }
    }
    // fresh() does not reset the record that an unnamed block data was seen, so the second unnamed
    // one is an error.
    fresh();
    EXPECT_EQ(stmt("", [] { hdr_blockdata(); }), "");
    EXPECT_STREQ(ue.ep[0]->proc->name, "blk_data");
    fresh();
    EXPECT_NE(stmt("", [] { hdr_blockdata(); }).find("only 1 UNnamed block data routine is allowed"),
              std::string::npos);
    EXPECT_EQ(diag.error_count, 1);
}

TEST_F(HeaderTest, ArgumentListErrors)
{
    // A repeated argument, or one equal to the routine name, is refused. So are a number, a '*'
    // marker in a FUNCTION list, and a list with no routine name before it.
    struct row {
        const char *text;
        bool function;
        const char *message;
    } rows[] = {
        {"S(A,A)", false, "argument name previously used"},
        {"S(S)", false, "argument name previously used"},
        {"S(A,3)", false, "expecting name"},
        {"F(A,*)", true, "expecting name"},
        {"(A)", false, "expecting name"},
    };
    for (const row &r : rows) {
        fresh();
        std::string console = stmt(r.text, [&] { r.function ? hdr_function(KW_REAL, 0) : hdr_subroutine(); });
        EXPECT_NE(console.find(r.message), std::string::npos) << r.text << ": " << console;
    }
}

TEST_F(HeaderTest, FunctionWithoutListWarns)
{
    // A function with no argument list only warns: error_count stays 0 and the entry has no
    // arguments.
    EXPECT_NE(stmt("F", [] { hdr_function(KW_REAL, 0); }).find("missing function arg list"),
              std::string::npos);
    EXPECT_EQ(ue.ep[0]->count, 0);
    EXPECT_EQ(diag.error_count, 0);
}

TEST_F(HeaderTest, CtUnderscoreAndDgNames)
{
    // -CT=_ appends an underscore to the C name. The DG vendor setting also enters byte_av,
    // fld_avv and fldset with their own C names and types.
    on(OPT_CT, "_");
    opts.vendor = VND_DG5;
    stmt("S(A)", [] { hdr_subroutine(); });
    EXPECT_STREQ(ue.ep[0]->proc->cname, "s_");
    const symbol *b = lookup("byte_av");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->cname, "bytval");
    EXPECT_EQ(b->type, F_INT2);
    EXPECT_STREQ(cref(b, 1), "BYTVAL");
    EXPECT_STREQ(lookup("fld_avv")->cname, "fldval");
    EXPECT_EQ(lookup("fldset")->type, F_SUBR);
}

TEST_F(HeaderTest, PrototypeTypesArguments)
{
    // The stub prototype claims a definition of 3 arguments; S(A,B) has 2. That gives two console
    // messages but only one counted error.
    ulink.proto_find = [](const symbol *) {
        proto_view v;
        v.found = v.definition = true;
        v.nargs = 3;
        return v;
    };
    // Position 0 is a NUL-terminated character, so A becomes F_CHAR of CHRLEN_STRING with no
    // length parameter. Position 1 is by value, so B loses SF_BYADDR and is written as double b.
    ulink.proto_arg = [](const symbol *, int position) {
        proto_arg_view a;
        a.known = true;
        a.character = position == 0;
        a.nul_string = position == 0;
        a.by_value = position == 1;
        return a;
    };
    std::string console = stmt("S(A,B)", [] { hdr_subroutine(); });
    EXPECT_NE(console.find("function/subr previously defined &/or 'readonly' prototyped"), std::string::npos);
    EXPECT_NE(console.find("differing number of arguments"), std::string::npos);
    EXPECT_EQ(diag.error_count, 1);
    EXPECT_EQ(lookup("a")->type, F_CHAR);
    EXPECT_EQ(lookup("a")->chrlen, CHRLEN_STRING);
    EXPECT_FALSE(lookup("b")->flags & SF_BYADDR);
    evaldecls(false, false);
    EXPECT_EQ(header(), "void s( char *a, double b )\n{\n");
}

TEST_F(HeaderTest, EntryPoints)
{
    // X keeps entry number 0, where it was first listed; Y first appears in E and gets 1. E is
    // REAL by the implicit rules, its value symbol is e_v, and the ENTRY leaves the label _e_ in
    // Hold.
    stmt("F(X)", [] { hdr_function(KW_REAL, 0); });
    stmt("E(Y, X)", [] { stmt_entry(); });
    ASSERT_EQ(ue.count, 2);
    EXPECT_STREQ(ue.ep[1]->value->name, "e_v");
    EXPECT_EQ(ue.ep[1]->proc->type, F_REAL);  // implicit
    EXPECT_EQ(lookup("x")->entryno, 0);
    EXPECT_EQ(lookup("y")->entryno, 1);
    EXPECT_EQ(std::string(ob_text(Hold)), "_e_:\n");

    fresh();
    stmt("S", [] { hdr_subroutine(); });
    type(KW_REAL, "E");
    EXPECT_NE(stmt("E", [] { stmt_entry(); }).find("ENTRY within SUBROUTINE can't be typed"), std::string::npos);
}

TEST_F(HeaderTest, Limits)
{
    // Fixed-form cards: the statement starts in column 7, continuations carry '&' in column 6, and
    // no card passes column 72. A0 to A(MAX_ARGS) is one name too many, so the count stops at
    // MAX_ARGS.
    std::string cards, line = "      S(A0";
    for (int i = 1; i <= MAX_ARGS; i++) {
        std::string item = ",A" + std::to_string(i);
        if (line.size() + item.size() > 72) {
            cards += line + "\n";
            line = "     &";
        }
        line += item;
    }
    cards += line + ")\n";
    std::string console = run(cards, [] { hdr_subroutine(); });
    EXPECT_NE(console.find("LIMIT ERROR: too many arguments"), std::string::npos) << console;
    EXPECT_EQ(ue.ep[0]->count, MAX_ARGS);

    fresh();
    stmt("S", [] { hdr_subroutine(); });
    // S plus E1 to E(MAX_ENTRIES-1) fill the entry list exactly, so one more ENTRY is refused and
    // the count stays at MAX_ENTRIES.
    for (int i = 1; i < MAX_ENTRIES; i++) {
        std::string name = "E" + std::to_string(i);
        EXPECT_EQ(stmt(name, [] { stmt_entry(); }), "");
    }
    EXPECT_NE(stmt("E45", [] { stmt_entry(); }).find("LIMIT ERROR: too many ENTRYs in this routine"),
              std::string::npos);
    EXPECT_EQ(ue.count, MAX_ENTRIES);
}
