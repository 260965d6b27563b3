// tests/unit/symbols/evaldecls_test.cpp - settling a routine's names before declarations.
#include "sym_fixture.h"

using Evaldecls = SymTest;

namespace {
// data() enters a name with a data record and a class. proc() enters a CL_PROC name with a type
// and no data record.
symbol *data(const char *name, uint8_t cls)
{
    symbol *s = enter_data(name);
    s->cls = cls;
    return s;
}
symbol *proc(const char *name, uint8_t type)
{
    symbol *s = enter(name);
    s->cls = CL_PROC;
    s->type = type;
    return s;
}
}  // namespace

TEST_F(Evaldecls, OpenNamesBecomeVariablesWithTheirImplicitType)
{
    // Names still classed CL_DATA, or entered with no class, become CL_VAR with their first-letter
    // type: i is INTEGER*4 and x is REAL. x also gets a data record. Arrays keep their class.
    symbol *in_common = data("i", CL_DATA);
    sym_data(in_common)->common = 3;
    symbol *unseen = enter("x");
    symbol *arr = data("a", CL_ARRAY);
    evaldecls(false, false);
    EXPECT_EQ(in_common->cls, CL_VAR);
    EXPECT_EQ(in_common->type, F_INT4);
    EXPECT_EQ(unseen->cls, CL_VAR);
    EXPECT_NE(sym_data(unseen), nullptr);
    EXPECT_EQ(unseen->type, F_REAL);
    EXPECT_EQ(arr->cls, CL_ARRAY);
}

TEST_F(Evaldecls, ProceduresAreSubroutinesUnlessTypedAndResultsArePromoted)
{
    // An untyped procedure becomes a subroutine. REAL and INTEGER*2 results are promoted to DOUBLE
    // and INTEGER*4, and intrinsics are left untyped. -NO=p turns the promotion off.
    symbol *ext = proc("ext", F_NONE);
    symbol *real_fn = proc("f", F_REAL);
    symbol *short_fn = proc("g", F_INT2);
    symbol *intrin = enter("sin");
    intrin->cls = CL_INTRIN;
    evaldecls(false, false);
    EXPECT_EQ(ext->type, F_SUBR);
    EXPECT_EQ(real_fn->type, F_DBL);
    EXPECT_EQ(short_fn->type, F_INT4);
    EXPECT_EQ(intrin->type, F_NONE);
    reset();
    on(OPT_NO, "p");
    real_fn = proc("f", F_REAL);
    evaldecls(false, false);
    EXPECT_EQ(real_fn->type, F_REAL);
}

TEST_F(Evaldecls, DropUnusedTakesTheDeclarationOfUnreferencedLocalsAndProcedures)
{
    symbol *unused = data("u", CL_VAR);
    symbol *used = data("v", CL_VAR);
    used->flags |= SF_USED;
    symbol *member = data("c", CL_VAR);
    sym_data(member)->common = 1;
    symbol *ext = proc("e", F_SUBR);
    // The second argument drops declarations of unreferenced locals and procedures. Used names and
    // COMMON members keep SF_DECL.
    evaldecls(false, true);
    EXPECT_FALSE(unused->flags & SF_DECL);
    EXPECT_TRUE(used->flags & SF_DECL);
    EXPECT_TRUE(member->flags & SF_DECL);
    EXPECT_FALSE(ext->flags & SF_DECL);
}

TEST_F(Evaldecls, SaveAllMakesLocalsStaticUnlessAStorageClassWasGiven)
{
    symbol *plain = data("p", CL_VAR);
    symbol *automatic = data("a", CL_VAR);
    sym_data(automatic)->oflags |= OF_STGCLASS;
    symbol *dummy = data("d", CL_VAR);
    dummy->flags |= SF_DUMMY;
    symbol *member = data("c", CL_ARRAY);
    sym_data(member)->common = 2;
    // The first argument makes plain locals static. Names with an explicit storage class, dummies
    // and COMMON members are left alone.
    evaldecls(true, false);
    EXPECT_TRUE(sym_data(plain)->oflags & OF_STATIC);
    EXPECT_FALSE(sym_data(automatic)->oflags & OF_STATIC);
    EXPECT_FALSE(sym_data(dummy)->oflags & OF_STATIC);
    EXPECT_FALSE(sym_data(member)->oflags & OF_STATIC);
}

TEST_F(Evaldecls, ArrayChecks)
{
    // Variable bounds are an error only on a non-dummy, so d passes. An allocatable still marked
    // allocated warns, and the error count stays at 1.
    symbol *vardim = data("v", CL_ARRAY);
    sym_data(vardim)->aflags |= AF_VARBOUNDS;
    symbol *dummy = data("d", CL_ARRAY);
    dummy->flags |= SF_DUMMY;
    sym_data(dummy)->aflags |= AF_VARBOUNDS;
    symbol *alloc = data("al", CL_ARRAY);
    sym_data(alloc)->oflags |= OF_ALLOCATABLE | OF_ALLOCATED;
    std::string out = console([] { evaldecls(false, false); });
    EXPECT_EQ(out, "\nERROR: array \"v\" declared w/variable dimensions\n"
                   "\nWARNING: array al was not DEallocated\n");
    EXPECT_EQ(diag.error_count, 1);
}

TEST_F(Evaldecls, MissingRecordIsAnInternalWarning)
{
    // A CL_VAR with no data record draws an internal warning and gets a record.
    symbol *v = enter("v");
    v->cls = CL_VAR;
    std::string out = console([] { evaldecls(false, false); });
    EXPECT_NE(out.find("evaldecls:0aux: v"), std::string::npos);
    EXPECT_NE(sym_data(v), nullptr);
}

TEST_F(Evaldecls, AlphabetizedDeclarationsSortTheRoutineList)
{
    // -S=d sorts the routine's list by name, which starts at index 1.
    on(OPT_S, "d");
    enter("zeta");
    enter("alpha");
    enter("mid");
    evaldecls(false, false);
    EXPECT_STREQ(symbols[1]->name, "alpha");
    EXPECT_STREQ(symbols[2]->name, "mid");
    EXPECT_STREQ(symbols[3]->name, "zeta");
}

TEST_F(Evaldecls, NewVariablesGetShroudedOrSuffixedNames)
{
    // -S=y renames in entry order to q0000, q0001. In the next case, -STR=l gives fixed-length
    // CHARACTER names an "L" suffix.
    on(OPT_S, "y");
    symbol *a = data("a", CL_DATA);
    symbol *b = enter("b");
    evaldecls(false, false);
    EXPECT_STREQ(a->cname, "q0000");
    EXPECT_STREQ(b->cname, "q0001");
    reset();
    opts = settings{};
    on(OPT_STR, "l");
    symbol *s = data("s", CL_DATA);
    s->type = F_CHAR;
    s->flags |= SF_FIXSTR;
    evaldecls(false, false);
    EXPECT_STREQ(s->cname, "sL");
}
