/* tests/runtime/chars_test.c - CHARACTER operands, comparison, ICHAR, CHAR and INDEX. */
#include <kvrt.h>

#include "rt_check.h"

static void operands(void) {
    /* fixed has no NUL, and _s0 has one byte more to hold the terminator that nSTR adds. */
    char fixed[8] = {'A', 'B', 'C', ' ', ' ', 'D', 'E', 'F'}, _s0[9];
    CHECK(nSTR(_s0, fixed, 8) == _s0, "nSTR returns its temporary");
    CHECK_STR(_s0, "ABC  DEF", "nSTR copies n characters and ends them");
    CHECK_STR(ntS(fixed + 1, 4), "BC  ", "ntS of a substring");
    Int_4 i = 0x44434241; /* the bytes ABCD */
    CHECK_STR(ntS(&i, 4), "ABCD", "ntS of numeric storage");
    CHECK_STR(ntS(fixed, 0), "", "ntS of length 0");

    /* The operands of one statement must all stay intact: a ring's worth of one-character
     * strings, then a check of every one. */
    char *one[KV_RING_SLOTS], _c0[1];
    /* Each slot gets a letter, with k % 26 cycling from a to z, so results that shared storage
       would overwrite earlier ones and fail the check below. */
    for (int k = 0; k < KV_RING_SLOTS; k++)
        one[k] = STR1(_c0, 'a' + k % 26);
    int intact = 1;
    for (int k = 0; k < KV_RING_SLOTS; k++)
        intact &= one[k][0] == 'a' + k % 26 && !one[k][1];
    CHECK(intact, "STR1 results stay intact for %d operands", KV_RING_SLOTS);
    /* Every call reuses _c0, so it keeps only the last letter. */
    CHECK(_c0[0] == 'a' + (KV_RING_SLOTS - 1) % 26, "STR1 also stores into its temporary");
    /* This forty-character result comes after the one-character ones, so its slot must hold more
       than before. */
    char *big = ntS("0123456789012345678901234567890123456789", 40);
    char *small = itochr(200);
    CHECK_STR(big, "0123456789012345678901234567890123456789", "ring buffer grows");
    /* The cast reads code 200 as unsigned, since plain char may be signed. */
    CHECK((unsigned char)small[0] == 200 && !small[1], "CHAR(200)");
    CHECK_STR(sitochr(65), "A", "CHAR of an INTEGER*2");
}

static void comparisons(void) {
    /* f_strcmp compares as if the shorter operand were padded with blanks. AB equals AB with two
       blanks, but it exceeds AB followed by a tab, because the pad's code 32 is above the tab's 9.
       A lone byte 0xE9 exceeds A, so bytes compare unsigned. */
    static const struct {
        const char *a, *b;
        int sign;
    } cases[] = {
        {"AB", "AB", 0},   {"AB", "AB  ", 0},  {"AB  ", "AB", 0},  {"", "   ", 0},
        {"AB", "ABC", -1}, {"ABC", "AB", 1},   {"AB", "AB\t", 1},  {"A", "B", -1},
        {"\xE9", "A", 1},  {"A\x01", "A", -1}, {"ZZ", "ZZZ ", -1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        /* Only the sign counts, reduced to -1, 0 or 1. */
        int got = f_strcmp(cases[k].a, cases[k].b), sign = (got > 0) - (got < 0);
        char what[48];
        snprintf(what, sizeof what, "f_strcmp(\"%s\",\"%s\")", cases[k].a, cases[k].b);
        CHECK_LONG(sign, cases[k].sign, what);
        CHECK(lge(cases[k].a, cases[k].b) == (sign >= 0) &&
                  lgt(cases[k].a, cases[k].b) == (sign > 0) &&
                  lle(cases[k].a, cases[k].b) == (sign <= 0) &&
                  llt(cases[k].a, cases[k].b) == (sign < 0),
              "%s agrees with LGE, LGT, LLE, LLT", what);
    }
}

static void ichar_and_index(void) {
    CHECK_LONG(ichar("A"), 65, "ICHAR('A')");
    CHECK_LONG(ichar("\xC8X"), 200, "ICHAR of a code above 127");
    /* INDEX counts from 1 and gives 0 when the substring is absent. An empty substring is found at
       1, trailing blanks of the substring count, and AAAB finds AAB at 2 only after a failed start
       at 1. */
    static const struct {
        const char *s, *t;
        Int_4 want;
    } cases[] = {
        {"ABCABC", "CA", 3}, {"ABC", "", 1},     {"AB", "ABC", 0}, {"ABC ", "C ", 3},
        {"ABC", "C ", 0},    {"AAAB", "AAB", 2}, {"", "", 1},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        char what[48];
        snprintf(what, sizeof what, "INDEX('%s','%s')", cases[k].s, cases[k].t);
        CHECK_LONG(istrstr(cases[k].s, cases[k].t), cases[k].want, what);
    }
    /* Passed as an argument, INDEX gets fixed-length data with lengths and no NUL. */
    char s[6] = {'X', 'Y', 'Z', 'X', 'Y', '!'}, t[2] = {'X', 'Y'};
    /* Length 5 leaves out the final '!', so Y! is not found. s + 1 with length 4 is YZXY, where XY
       starts at 3. */
    CHECK_LONG(istrstr_(s, 5, t, 2), 1, "INDEX passed as an argument");
    CHECK_LONG(istrstr_(s + 1, 4, t, 2), 3, "INDEX passed as an argument, later match");
    CHECK_LONG(istrstr_(s, 5, "Y!", 2), 0, "INDEX passed as an argument stays in the length");
}

int main(void) {
    operands();
    comparisons();
    ichar_and_index();
    return rt_finish();
}
