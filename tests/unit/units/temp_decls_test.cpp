// tests/unit/units/temp_decls_test.cpp - temporaries in the routine's C text: the CHRTMP pool's
// lines and the vector temporaries with their values.
#include "units_fixture.h"

#include "stmt/routine_parts.h"
#include "symbols/temps.h"

struct TempDecls : UnitsTest {
    void SetUp() override
    {
        UnitsTest::SetUp();
        // The temporary pools are emptied and a routine level is pushed, so writers see a routine
        // body. TearDown pops every level a test pushed.
        temps_newroutine();
        cs_push(CS_ROUTINE);
    }
    void TearDown() override
    {
        while (cs.top > 0) cs_pop();
        UnitsTest::TearDown();
    }
};

TEST_F(TempDecls, ChrtmpPoolLinesOnlyWhenTheRoutineTookElements)
{
    // With no CHRTMP elements taken, none of the three pool writers emits anything. Two
    // chrtmp_next calls size the pool at NCHRTMPS 2.
    EXPECT_EQ(text(write_chrtmp_decls), "");
    EXPECT_EQ(text(write_chrtmp_release), "");
    EXPECT_EQ(text(write_chrtmp_undef), "");
    chrtmp_next();
    chrtmp_next();
    EXPECT_EQ(text(write_chrtmp_decls),
              "#define NCHRTMPS 2\n\tCHRTMP _c[NCHRTMPS];\n\tini_chrtmp(_c,NCHRTMPS);\n");
    // With an IF level pushed above the routine, the release line is indented by two tabs.
    cs_push(CS_IF);
    EXPECT_EQ(text(write_chrtmp_release), "\t\trel_chrtmp(_c,NCHRTMPS);\n");
    EXPECT_EQ(text(write_chrtmp_undef), "#undef\tNCHRTMPS\n");
}

TEST_F(TempDecls, VectorTemporariesAreStaticArraysOfTheirValues)
{
    xnode *one = digit_leaf(1, F_INT4), *two = digit_leaf(2, F_INT4), *three = digit_leaf(3, F_INT4);
    // The vector's elements are chained through right. A negative element links through the minus
    // node's operand, so the chain is 1, -2, 3.
    xnode *minus_two = unode(XN_MINUS, F_INT4, two);
    one->right = minus_two;
    two->right = three;   // the link of a negative element is behind its minus
    // Temporaries are numbered in the order they are taken, with a type letter: _Vl1 is the long
    // vector and _Vd2 the double one.
    getvectmp(F_INT4, 3, one);
    getvectmp(F_DBL, 1, snode(XN_NUM, F_DBL, "2.5"));
    EXPECT_EQ(text(write_vectmp_decls),
              "\tstatic long _Vl1[3] = {1,-2,3};\n\tstatic double _Vd2[1] = {2.5};\n");
    EXPECT_TRUE(sym_data(lookup("_Vl1"))->oflags & OF_AUX40);
}
