// tests/unit/prototypes/proto_use_test.cpp - linking referenced procedures to the table: the
// result type taken, the local declaration dropped, and the -V=u count of those without one.
#include <gtest/gtest.h>

#include "options/options.h"
#include "options/settings.h"
#include "stmt/prototypes.h"
#include "support/fixtures.h"
#include "symbols/symbol.h"

// Each test starts with reset() state, default options applied and an empty prototype table;
// TearDown empties that table again and drops the captured standard output.
class ProtoUseTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset();
        reset_options();
        apply_options();
        reset_prototypes();
        testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStdout();
        reset_prototypes();
        reset();
    }
    // Enters the name as a procedure of the given type; the cast keeps only the low byte of the
    // type.
    static symbol *procedure(const char *name, int type)
    {
        symbol *s = enter(name);
        s->cls = CL_PROC;
        s->type = (uint8_t)type;
        return s;
    }
};

TEST_F(ProtoUseTest, UnprototypedProceduresCountedInFirstSeenOrder)
{
    protos.in_use = true;
    on(OPT_V, "u");
    symbol *b = procedure("beta", F_SUBR), *a = procedure("alpha", F_REAL);
    // Counts are kept in first-seen order: beta, alpha, beta gives beta with 2 then alpha with 1,
    // and with no prototype the symbol stays unlinked.
    proto_use(b, false);
    proto_use(a, false);
    proto_use(b, false);
    ASSERT_EQ(protos.unprototyped.size(), 2u);
    EXPECT_EQ(protos.unprototyped[0].name, "beta");
    EXPECT_EQ(protos.unprototyped[0].count, 2);
    EXPECT_EQ(protos.unprototyped[1].count, 1);
    EXPECT_EQ(b->obj, nullptr);
}

TEST_F(ProtoUseTest, AKnownPrototypeGivesTypeAndDeclaration)
{
    prototype *p = proto_enter("known");
    // The flags carry F_DBL and PF_ARGINFO, yet the symbol's type becomes F_DBL alone, replacing
    // the F_NONE it was entered with.
    p->flags = F_DBL | PF_ARGINFO;
    p->in_c = true;
    symbol *k = procedure("known", F_NONE);
    proto_use(k, false);
    EXPECT_EQ(k->obj, p);
    EXPECT_EQ(k->type, F_DBL);
    EXPECT_FALSE(k->flags & SF_DECL);
    // Local declarations asked for (-S=f), or a prototype the C files do not see: kept.
    symbol *l = procedure("local", F_REAL);
    // -S=f keeps the declaration even though the C files see this prototype.
    on(OPT_S, "f");
    proto_enter("local")->in_c = true;
    proto_use(l, false);
    EXPECT_TRUE(l->flags & SF_DECL);
}

TEST_F(ProtoUseTest, LearningCreatesRecordsUnlessOnlyFromDefinitions)
{
    // With an empty value a referenced REAL procedure gets a record whose type reads as F_DBL;
    // with "f" no record is made.
    on(OPT_PRO, "");
    proto_use(procedure("called", F_REAL), false);
    ASSERT_NE(proto_lookup("called"), nullptr);
    EXPECT_EQ(proto_type(proto_lookup("called")), F_DBL);
    on(OPT_PRO, "f");
    proto_use(procedure("other", F_SUBR), false);
    EXPECT_EQ(proto_lookup("other"), nullptr);
}
