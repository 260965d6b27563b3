// tests/unit/symbols/symtab_test.cpp - the symbol table: entering, lookup, removal, limits, names.
#include "sym_fixture.h"

#include <cstring>

using Symtab = SymTest;

// Tests the symbol table and the C spelling of its names. enter stores each name right after its
// symbol record and appends the symbol to symbols, counted from index 1 in nsymbols. lookup
// matches the exact spelling, while lookup_nocase ignores case. A later entry of the same name
// shadows the earlier one until remove_symbol takes it out and closes the gap in symbols. reset
// empties the table, and the C-name helpers each depend on the options switched on before they are
// called.
TEST_F(Symtab, EnterLinksTheNameAndLookupFindsOnlyTheExactSpelling)
{
    symbol *s = enter("alpha");
    EXPECT_STREQ(s->name, "alpha");
    EXPECT_EQ((const void *)s->name, (const void *)(s + 1));
    EXPECT_EQ(s->flags, SF_DECL);
    EXPECT_EQ(s->cls, CL_NONE);
    EXPECT_EQ(s->type, F_NONE);
    EXPECT_EQ(nsymbols, 1);
    EXPECT_EQ(symbols[1], s);
    EXPECT_EQ(lookup("alpha"), s);
    EXPECT_EQ(lookup("ALPHA"), nullptr);
    EXPECT_EQ(lookup_nocase("ALPHA"), s);
    EXPECT_EQ(lookup(nullptr), nullptr);
}

TEST_F(Symtab, FixedStringOptionMarksEveryNewName)
{
    on(OPT_STR, "f");
    // With OPT_STR f, every new name carries SF_FIXSTR as well as SF_DECL.
    EXPECT_EQ(enter("c")->flags, SF_DECL | SF_FIXSTR);
}

TEST_F(Symtab, LongNamesWarnAndAreSignificantTo32Characters)
{
    opts.warning_level = 2;
    // Only the first 32 characters count. A 40-character name is stored as its first 32 and is
    // found by any name that shares them.
    std::string n32(32, 'a'), n40 = n32 + "bbbbbbbb", other40 = n32 + "cccccccc";
    symbol *s = nullptr;
    // At level 2 even a name of exactly 32 characters warns.
    EXPECT_EQ(console([&] { s = enter(n32.c_str()); }), "\nWARNING: name too big\n");
    EXPECT_EQ(std::string(s->name), n32);
    reset();
    EXPECT_EQ(console([&] { s = enter(n40.c_str()); }), "\nWARNING: name too big\n");
    EXPECT_EQ(std::string(s->name), n32);
    EXPECT_EQ(lookup(other40.c_str()), s);
    // At level 1, neither 31 nor 33 characters warns.
    opts.warning_level = 1;
    EXPECT_EQ(console([&] { enter(std::string(31, 'x').c_str()); }), "");
    EXPECT_EQ(console([&] { enter(std::string(33, 'x').c_str()); }), "");
}

TEST_F(Symtab, CaseSensitiveNamesAreTwoSymbolsWithAWarning)
{
    on(OPT_FX, "g");
    // Under fx g, names that differ in case are separate symbols. A new spelling of a known name
    // warns, the same spelling again does not, and level 0 silences the warning.
    symbol *lower = enter("Xy");
    symbol *upper = nullptr;
    EXPECT_EQ(console([&] { upper = enter("XY"); }),
              "\nWARNING: name XY also found as Xy w/case sensitive option On\n");
    EXPECT_NE(lower, upper);
    EXPECT_EQ(lookup("Xy"), lower);
    EXPECT_EQ(lookup("XY"), upper);
    EXPECT_EQ(console([&] { enter("Xy"); }), "");
    opts.warning_level = 0;
    EXPECT_EQ(console([&] { enter("xY"); }), "");
}

TEST_F(Symtab, LaterEntryShadowsAndRemoveUncoversItAndClosesTheGap)
{
    symbol *a = enter("a");
    symbol *first = enter("x");
    symbol *b = enter("b");
    symbol *second = enter("x");
    EXPECT_EQ(lookup("x"), second);
    // Removing x takes out the later entry and shifts b down, so symbols stays packed and ends
    // with a null entry.
    remove_symbol("x");
    EXPECT_EQ(lookup("x"), first);
    ASSERT_EQ(nsymbols, 3);
    EXPECT_EQ(symbols[1], a);
    EXPECT_EQ(symbols[2], first);
    EXPECT_EQ(symbols[3], b);
    EXPECT_EQ(symbols[4], nullptr);
    remove_symbol("a");
    EXPECT_EQ(symbols[1], first);
    EXPECT_EQ(nsymbols, 2);
    // An unknown name changes nothing.
    remove_symbol("nothing");
    EXPECT_EQ(nsymbols, 2);
}

TEST_F(Symtab, EnterDataGivesAFreshRecordAndResetEmptiesEverything)
{
    symbol *s = enter_data("v");
    dataobj *d = sym_data(s);
    ASSERT_NE(d, nullptr);
    // A fresh data record is a scalar: no dimensions, one element, no common block and no flags.
    EXPECT_EQ(d->ndims, 0);
    EXPECT_EQ(d->nelem, 1);
    EXPECT_EQ(d->common, 0);
    EXPECT_EQ(d->oflags | d->aflags, 0);
    set_cname(s, "vv");
    reset();
    EXPECT_EQ(nsymbols, 0);
    EXPECT_EQ(lookup("v"), nullptr);
}

TEST_F(Symtab, TheTenThousandthNameOfARoutineIsALimitError)
{
    char name[16];
    // Fills the table to MAX_SYMBOLS - 1 names, the last being n9999. The next enter prints the
    // limit error and throws run_end without adding the name.
    for (int i = 1; i < MAX_SYMBOLS; i++) {
        snprintf(name, sizeof name, "n%d", i);
        enter(name);
    }
    EXPECT_EQ(nsymbols, MAX_SYMBOLS - 1);
    std::string out = console([] { EXPECT_THROW(enter("one_too_many"), run_end); });
    EXPECT_NE(out.find("LIMIT ERROR: too many names (declarations) in this routine"), std::string::npos);
    EXPECT_EQ(lookup("one_too_many"), nullptr);
    EXPECT_EQ(lookup("n9999")->name, std::string("n9999"));
}

TEST_F(Symtab, HashIgnoresLetterCase)
{
    // The hash sums the character codes with case ignored and takes the remainder. 'a'+'b'+'c' =
    // 97+98+99 = 294, which is under 359, and 'i'+'f' = 207 gives 207 mod 61 = 24.
    EXPECT_EQ(sym_hash("AbC", 359), sym_hash("abc", 359));
    EXPECT_EQ(sym_hash("abc", 359), (97u + 98 + 99) % 359);
    EXPECT_EQ(sym_hash("if", 61), (105u + 102) % 61);
}

// ---- C spelling ------------------------------------------------------------------------------

TEST_F(Symtab, ProcedureSuffixOnlyForProceduresWithoutACName)
{
    on(OPT_CT, "_");
    symbol *p = enter("sub");
    p->cls = CL_PROC;
    // Under the _ suffix option only procedures get a C name. A second call keeps the existing
    // sub_ instead of adding another underscore.
    proc_suffix(p);
    EXPECT_STREQ(p->cname, "sub_");
    proc_suffix(p);
    EXPECT_STREQ(p->cname, "sub_");
    symbol *v = enter_data("v");
    v->cls = CL_VAR;
    proc_suffix(v);
    EXPECT_EQ(v->cname, nullptr);
}

TEST_F(Symtab, FixedStringSuffixForFixedCharacterDataOnly)
{
    on(OPT_STR, "l");
    struct { const char *name; uint8_t cls, type, flags; const char *cname; } rows[] = {
        {"a", CL_VAR, F_CHAR, SF_FIXSTR, "aL"},
        {"b", CL_ARRAY, F_CHAR, SF_FIXSTR, "bL"},
        {"c", CL_VAR, F_CHAR, 0, nullptr},
        {"d", CL_VAR, F_INT4, SF_FIXSTR, nullptr},
        {"e", CL_PARAM, F_CHAR, SF_FIXSTR, nullptr},
    };
    // Only fixed-length character variables and arrays get the L suffix. A character variable
    // without SF_FIXSTR, a fixed integer and a character constant all stay without a C name.
    for (auto &r : rows) {
        // Classes up to CL_VAR get a data record; the others get a plain symbol.
        symbol *s = r.cls <= CL_VAR ? enter_data(r.name) : enter(r.name);
        s->cls = r.cls, s->type = r.type, s->flags |= r.flags;
        fixstr_suffix(s);
        EXPECT_STREQ(s->cname ? s->cname : nullptr, r.cname) << r.name;
    }
}

TEST_F(Symtab, ShroudedNamesCountPerRoutineAndSkipCommonMembers)
{
    on(OPT_S, "y");
    symbol *x = enter_data("x");
    x->cls = CL_VAR;
    symbol *c = enter_data("c");
    c->cls = CL_VAR;
    sym_data(c)->common = 1;
    symbol *y = enter_data("y");
    y->cls = CL_ARRAY;
    symbol *p = enter("p");
    p->cls = CL_PARAM;
    // Under s y each variable or array gets the next q number in turn, while common members and
    // constants are skipped. reset restarts the count at q0000.
    for (symbol *s : {x, c, y, p}) shroud_name(s);
    EXPECT_STREQ(x->cname, "q0000");
    EXPECT_EQ(c->cname, nullptr);
    EXPECT_STREQ(y->cname, "q0001");
    EXPECT_EQ(p->cname, nullptr);
    reset();
    symbol *z = enter_data("z");
    z->cls = CL_VAR;
    shroud_name(z);
    EXPECT_STREQ(z->cname, "q0000");
}

TEST_F(Symtab, CrefByModeAndAccessKind)
{
    struct row {
        uint8_t cls, flags, oflags, aflags;
        const char *cname;
        const char *mode1, *mode0, *mode_1;
    } rows[] = {
        {CL_VAR, 0, 0, 0, nullptr, "name", "name", "name"},
        {CL_VAR, 0, 0, 0, "q0003", "q0003", "q0003", "q0003"},
        {CL_ARRAY, 0, 0, AF_OFFSETVEC, nullptr, "Name", "name", "name"},
        {CL_ARRAY, SF_MACRO, 0, 0, nullptr, "NAME", "name", "name"},
        {CL_ARRAY, 0, OF_ALLOCATABLE, 0, nullptr, "name", "name.p", "name"},
        {CL_VAR, 0, 0, AF_POINTER, nullptr, "name", "name", "name"},
        {CL_ARRAY, 0, 0, AF_POINTER, nullptr, "name", "name.p", "name"},
    };
    // A C name overrides all three modes. In mode 1, offset-vector arrays are capitalised and
    // macro arrays are put in upper case. In mode 0, allocatable and pointer arrays gain .p. In
    // every row without a C name, mode -1 gives the plain name.
    for (const row &r : rows) {
        reset();
        symbol *s = enter_data("name");
        s->cls = r.cls, s->flags |= r.flags;
        sym_data(s)->oflags = r.oflags, sym_data(s)->aflags = r.aflags;
        if (r.cname) set_cname(s, r.cname);
        EXPECT_STREQ(cref(s, 1), r.mode1);
        EXPECT_STREQ(cref(s, 0), r.mode0);
        EXPECT_STREQ(cref(s, -1), r.mode_1);
    }
}

TEST_F(Symtab, EmitNameStarsByAddressSymbols)
{
    symbol *a = enter_data("a");
    a->cls = CL_VAR;
    a->flags |= SF_BYADDR;
    symbol *b = enter_data("b");
    b->cls = CL_VAR;
    // emit_name puts * before a by-address symbol and writes any other as its bare name.
    emit_name(a, Hold);
    ob_putc(' ', Hold);
    emit_name(b, Hold);
    EXPECT_STREQ(ob_text(Hold), "*a b");
}
