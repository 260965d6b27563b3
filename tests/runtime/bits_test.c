/* tests/runtime/bits_test.c - MIL-STD-1753 bit functions on 32-, 16- and 8-bit values (the
 * expected values are gfortran's) and the Harris shift operators. */
#include <kvrt.h>

#include "rt_check.h"

/* Each call runs when the table is initialised, before any check. ISHFT shifts logically: -8 is
   0xFFFFFFF8, and one place to the right gives 0x7FFFFFFC, which is 2147483644, not the -4 of an
   arithmetic shift. A count of the full 32 bits gives 0 in either direction. */
static void integer4(void) {
    /* ISHFTC rotates only the low size bits and keeps the rest: in ISHFTC(-8,1,4) the low four
       bits 1000 become 0001, giving -15. In three bits, 5 is 101, which becomes 110 (6) both two
       places to the left and one to the right. */
    const struct {
        const char *what;
        Int_4 got, want;
    } cases[] = {
        {"ISHFT(-8,-1)", ishft(-8, -1), 2147483644L},
        {"ISHFT(-8,1)", ishft(-8, 1), -16},
        {"ISHFT(-8,32)", ishft(-8, 32), 0},
        {"ISHFT(-8,-32)", ishft(-8, -32), 0},
        {"ISHFT(1,31)", ishft(1, 31), -2147483647L - 1},
        {"ISHFTC(-8,1,4)", ishftc(-8, 1, 4), -15},
        {"ISHFTC(-8,-1,32)", ishftc(-8, -1, 32), 2147483644L},
        {"ISHFTC(5,2,3)", ishftc(5, 2, 3), 6},
        {"ISHFTC(5,-1,3)", ishftc(5, -1, 3), 6},
        {"IBITS(-8,28,4)", ibits(-8, 28, 4), 15},
        {"IBITS(-1,0,32)", ibits(-1, 0, 32), -1},
        {"IBITS(12,2,0)", ibits(12, 2, 0), 0},
        {"IBSET(0,31)", ibset(0, 31), -2147483647L - 1},
        {"IBCLR(-1,0)", ibclr(-1, 0), -2},
        {"IBSET(0,32)", ibset(0, 32), 0},
        {"BTEST(-8,3)", btest(-8, 3), 1},
        {"BTEST(-8,2)", btest(-8, 2), 0},
        {"BTEST(-1,40)", btest(-1, 40), 0},
        {"NOT(5)", not(5), -6},
        {"IOR(12,10)", ior(12, 10), 14},
        {"IAND(12,10)", iand(12, 10), 8},
        {"IEOR(12,10)", ieor(12, 10), 6},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++)
        CHECK_LONG(cases[k].got, cases[k].want, cases[k].what);
}

/* The 16- and 8-bit forms work within their width. -8_2 is 0xFFF8, so a right shift gives 0x7FFC
   (32764). -8_1 is 0xF8, giving 0x7C (124). */
static void integer2_and_1(void) {
    const struct {
        const char *what;
        Int_4 got, want;
    } cases[] = {
        {"ISHFT(-8_2,-1)", sshft(-8, -1), 32764},   {"ISHFTC(-8_2,1,16)", sshftc(-8, 1, 16), -15},
        {"ISHFT(1_2,15)", sshft(1, 15), -32768},    {"ISHFT(1_2,16)", sshft(1, 16), 0},
        {"IBITS(-8_2,12,4)", sbits(-8, 12, 4), 15}, {"IBSET(0_2,15)", sbset(0, 15), -32768},
        {"IBCLR(-1_2,15)", sbclr(-1, 15), 32767},   {"BTEST(-8_2,15)", sbtest(-8, 15), 1},
        {"ISHFT(-8_1,-1)", bshft(-8, -1), 124},     {"ISHFTC(-8_1,1,8)", bshftc(-8, 1, 8), -15},
        {"IBITS(-8_1,4,4)", bbits(-8, 4, 4), 15},   {"IBSET(0_1,7)", bbset(0, 7), -128},
        {"IBCLR(-1_1,7)", bbclr(-1, 7), 127},       {"BTEST(-8_1,7)", sbtest((byte)-8, 7), 1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++)
        CHECK_LONG(cases[k].got, cases[k].want, cases[k].what);
}

/* The trailing-underscore forms take every argument by address, as when an intrinsic is itself
   passed as an argument. ISHFTC(-8,-1,4) turns the low four bits 1000 into 0100, giving -12. */
static void passed_as_arguments(void) {
    Int_4 i = -8, n = -1, one = 1, three = 3, four = 4, pos = 28;
    short i2 = -8, n2 = -1, one2 = 1, sixteen = 16;
    CHECK(ishft_(&i, &n) == 2147483644L && ishftc_(&i, &n, &four) == -12 &&
              ibits_(&i, &pos, &four) == 15 && ibset_(&three, &three) == 11 &&
              ibclr_(&three, &one) == 1 && btest_(&i, &three) == 1,
          "INTEGER*4 bit functions passed");
    CHECK(sshft_(&i2, &n2) == 32764 && sshftc_(&i2, &one2, &sixteen) == -15 &&
              sbtest_(&i2, &one2) == 0,
          "INTEGER*2 bit functions passed");
}

static void harris_operators(void) {
    CHECK(h7_shift(-8, -1) == 2147483644L && h7_shift(3, 2) == 12 && h7_shift(1, 32) == 0,
          ".SHIFT.");
    /* Unlike ISHFTC, .ROTAT. turns the whole 32 bits: the top bit of the lowest value moves to bit
       0, and 0x12345678 turned eight places to the left becomes 0x34567812. */
    CHECK(h7_rotat(-2147483647L - 1, 1) == 1 && h7_rotat(1, -1) == -2147483647L - 1 &&
              h7_rotat(0x12345678L, 8) == 0x34567812L,
          ".ROTAT.");
}

int main(void) {
    integer4();
    harris_operators();
    integer2_and_1();
    passed_as_arguments();
    return rt_finish();
}
