// tests/unit/symbols/char_storage_test.cpp - which CHARACTER names are fixed-length storage, and
// implicit typing from the IMPLICIT table.
#include "sym_fixture.h"

using CharStorage = SymTest;

namespace {
// Enters a CHARACTER name of the given class and length, with a data record and any extra flags,
// before char_storage looks at it.
symbol *character(const char *name, uint8_t cls, uint16_t len, uint8_t flags = 0)
{
    symbol *s = enter_data(name);
    s->cls = cls;
    s->type = F_CHAR;
    s->chrlen = len;
    s->flags |= flags;
    return s;
}
bool fixed(const symbol *s) { return s->flags & SF_FIXSTR; }
}  // namespace

// Only the plain local of length 8 stays unfixed. Length 1, array, COMMON member, equivalence root
// and pointer are all fixed-length.
TEST_F(CharStorage, FixedLengthForEverythingButPlainLocalStrings)
{
    symbol *local = character("l", CL_VAR, 8);
    symbol *one = character("o", CL_VAR, 1);
    symbol *arr = character("a", CL_ARRAY, 8);
    symbol *member = character("m", CL_VAR, 8);
    sym_data(member)->common = 2;
    symbol *eq = character("e", CL_VAR, 8);
    sym_data(eq)->oflags |= OF_EQROOT;
    symbol *ptr = character("p", CL_VAR, 8);
    sym_data(ptr)->aflags |= AF_POINTER;
    for (symbol *s : {local, one, arr, member, eq, ptr}) char_storage(s);
    EXPECT_FALSE(fixed(local));
    EXPECT_TRUE(fixed(one));
    EXPECT_TRUE(fixed(arr));
    EXPECT_TRUE(fixed(member));
    EXPECT_TRUE(fixed(eq));
    EXPECT_TRUE(fixed(ptr));
}

TEST_F(CharStorage, DummiesUnlessDeclaredAsStrings)
{
    // An assumed-length dummy is fixed, but a dummy with CHRLEN_STRING is not. An array dummy is
    // also made a macro, passed by address and indexed.
    symbol *dummy = character("d", CL_VAR, CHRLEN_ASSUMED, SF_DUMMY);
    symbol *str = character("s", CL_VAR, CHRLEN_STRING, SF_DUMMY);
    symbol *arr = character("a", CL_ARRAY, 4, SF_DUMMY);
    for (symbol *s : {dummy, str, arr}) char_storage(s);
    EXPECT_TRUE(fixed(dummy));
    EXPECT_FALSE(fixed(str));
    EXPECT_TRUE(fixed(arr));
    EXPECT_EQ(arr->flags & (SF_MACRO | SF_BYADDR), SF_MACRO | SF_BYADDR);
    EXPECT_TRUE(sym_data(arr)->aflags & AF_INDEXED);
    symbol *num = enter("n");
    num->type = F_INT4;
    num->flags |= SF_DUMMY;
    // setchrargs on a non-CHARACTER dummy prints an internal message and leaves it unfixed.
    std::string out = console([&] { setchrargs(num); });
    EXPECT_NE(out.find("setchrargs:!chararg: n"), std::string::npos);
    EXPECT_FALSE(fixed(num));
}

TEST_F(CharStorage, ImplicitCharacterTypingUsesTheSlotLength)
{
    // Slots are indexed by first letter, so c maps to CHARACTER*6 and d to CHARACTER*1.
    implicit_table['c' - 'a'] = {F_CHAR, 6};
    implicit_table['d' - 'a'] = {F_CHAR, 1};
    symbol *local = enter("c1");
    symbol *one = enter("d1");
    symbol *arr = enter_data("c2");
    arr->cls = CL_ARRAY;
    symbol *dummy = enter("c3");
    dummy->flags |= SF_DUMMY;
    for (symbol *s : {local, one, arr, dummy}) implicit_type(s);
    // c1 gets length 6 and stays a plain string. d1, of length 1, the array and the dummy are
    // fixed-length.
    EXPECT_EQ(local->chrlen, 6);
    EXPECT_FALSE(fixed(local));
    EXPECT_TRUE(fixed(one));
    EXPECT_TRUE(fixed(arr));
    EXPECT_TRUE(fixed(dummy));
}

TEST_F(CharStorage, ImplicitTypingWarnsAtLevelTwoAndKeepsExistingTypes)
{
    symbol *k = enter("k");
    // k is typed INTEGER*4 without a message at the default warning level. At level 2, x draws the
    // warning. A name that already has a type is neither retyped nor reported.
    EXPECT_EQ(console([&] { implicit_type(k); }), "");
    EXPECT_EQ(k->type, F_INT4);
    opts.warning_level = 2;
    symbol *x = enter("x");
    EXPECT_EQ(console([&] { implicit_type(x); }), "\nWARNING: implicitly typed \"x\" as REAL*4\n");
    x->type = F_DBL;
    EXPECT_EQ(console([&] { implicit_type(x); }), "");
    EXPECT_EQ(x->type, F_DBL);
    symbol *u = enter("_u");
    // Names that start with an underscore take their type from SLOT_UNDERSCORE.
    implicit_table[SLOT_UNDERSCORE].type = F_LOG4;
    console([&] { implicit_type(u); });
    EXPECT_EQ(u->type, F_LOG4);
}
