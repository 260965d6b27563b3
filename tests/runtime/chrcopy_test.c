/* tests/runtime/chrcopy_test.c - CHARACTER assignment: truncation, blank padding, the NUL of
 * NUL-terminated targets, no NUL and no write past fixed-length targets, overlap. */
#include <kvrt.h>

#include "rt_check.h"

/* A target of n characters inside guard bytes that no copy may touch. */
typedef struct {
    /* Four guard bytes ahead of s. Bytes of s past the ones a case writes act as the guard behind,
       so every case stays under 16 characters. */
    char before[4];
    char s[16];
} target;

static void fill(target *t) { memset(t, '#', sizeof *t); }
/* The target passes when the four bytes before s are still '#' and every byte of s from n + nul
   through 15 is still '#'. When nul is set, s[n] must also be the NUL. For example, n = 5 and nul
   = 1 demands s[5] == '\0' and s[6..15] untouched. */
static int guards_intact(const target *t, int n, int nul) {
    for (int k = 0; k < 4; k++)
        if (t->before[k] != '#') return 0;
    for (int k = n + nul; k < 16; k++)
        if (t->s[k] != '#') return 0;
    return !nul || t->s[n] == '\0';
}

static void nul_terminated_targets(void) {
    static const struct {
        const char *src;
        int n;
        const char *want;
    } cases[] = {
        {"AB", 5, "AB   "}, {"ABCDEFG", 4, "ABCD"}, {"", 3, "   "}, {"XYZ", 3, "XYZ"}, {"X", 0, ""},
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        target t;
        char what[48];
        snprintf(what, sizeof what, "CHARACTER*%d = '%s'", cases[k].n, cases[k].src);
        /* Refill before each copy, so bytes left by an earlier copy cannot pass for a correct
           result. */
        fill(&t);
        CHECK(f_strncpy(t.s, cases[k].src, cases[k].n) == t.s, "%s returns the target", what);
        CHECK_STR(t.s, cases[k].want, what);
        CHECK(guards_intact(&t, cases[k].n, 1), "%s: NUL at n, nothing past it", what);
        fill(&t);
        /* The check holds strlcpy to the same result as f_strncpy: want's n characters, blank
           padded, and the NUL at n. For n = 0, only s[0] is written. */
        strlcpy(t.s, cases[k].src, cases[k].n);
        CHECK(memcmp(t.s, cases[k].want, cases[k].n) == 0 && guards_intact(&t, cases[k].n, 1),
              "strlcpy stores exactly n characters and the NUL at n: %s", what);
    }
    char c[11] = "ABCDEFGHIJ";
    /* The source c + 2 lies inside the target. Its 8 characters "CDEFGHIJ" fill 10 positions with
       two trailing blanks. */
    f_strncpy(c, c + 2, 10);
    CHECK_STR(c, "CDEFGHIJ  ", "C = C(3:) overlapping");
}

static void fixed_length_targets(void) {
    target t;
    fill(&t);
    fchrlcpy(t.s, 5, "ABCDEFG", 7);
    CHECK(!memcmp(t.s, "ABCDE", 5) && guards_intact(&t, 5, 0), "fchrlcpy truncates, no NUL");
    fill(&t);
    /* With slen 3 the bytes 'A', 'B' and the NUL are copied unchanged and the embedded NUL does
       not end the copy. The remaining 3 of 6 positions are blanks. */
    fchrlcpy(t.s, 6, "AB\0D", 3);
    CHECK(!memcmp(t.s, "AB\0   ", 6) && guards_intact(&t, 6, 0),
          "fchrlcpy copies slen bytes as they are and pads");
    fill(&t);
    fchrncpy(t.s, 4, "XY");
    CHECK(!memcmp(t.s, "XY  ", 4) && guards_intact(&t, 4, 0), "fchrncpy pads, no NUL");
    fill(&t);
    fchrncpy(t.s, 2, "XYZ");
    CHECK(!memcmp(t.s, "XY", 2) && guards_intact(&t, 2, 0), "fchrncpy truncates");
    char f[6] = "ABCDE";
    /* Target f + 1 overlaps source f. "AABCD" shows the source bytes are read as they were before
       the copy. */
    fchrlcpy(f + 1, 4, f, 4);
    CHECK(!memcmp(f, "AABCD", 5), "fchrlcpy overlapping");
}

static void substrings(void) {
    static const struct {
        int first0, last0;
        const char *src, *want;
    } cases[] = {
        {1, 3, "XY", "AXY EFGH"},     /* C(2:4) = 'XY' pads */
        {1, -1, "XY", "AXY     "},    /* C(2:) */
        {5, 20, "12345", "ABCDE123"}, /* last beyond the length is clipped */
        {0, 1, "WXYZ", "WXCDEFGH"},   /* truncated to the substring */
        {4, 3, "XY", "ABCDEFGH"},     /* empty substring */
        {2, -2, "XY", "ABCDEFGH"},    /* C(3:J) with J = -1 is empty too */
    };
    for (size_t k = 0; k < RT_COUNT(cases); k++) {
        target t;
        fill(&t);
        memcpy(t.s, "ABCDEFGH", 8); /* never terminated yet: the copy puts the NUL at 8 */
        char what[48];
        snprintf(what, sizeof what, "f_subscpy(%d,%d,'%s')", cases[k].first0, cases[k].last0,
                 cases[k].src);
        /* The bounds are zero-based and last0 = -1 reaches the end of the 8 characters. {5,20}
           clips to positions 5..7 and gets "123". Any last0 below first0 leaves the target
           unchanged. */
        f_subscpy(t.s, cases[k].first0, cases[k].last0, 8, cases[k].src);
        CHECK_STR(t.s, cases[k].want, what);
        CHECK(guards_intact(&t, 8, 1), "%s writes nothing outside", what);
    }
    char s[9] = "ABCDEFGH";
    /* Positions 2..5 take "ABCD" from s itself, read before it is overwritten. */
    f_subscpy(s, 2, 5, 8, s);
    CHECK_STR(s, "ABABCDGH", "C(3:6) = C overlapping");
}

static void blank_strings(void) {
    target t;
    fill(&t);
    strini(t.s, 6);
    CHECK_STR(t.s, "      ", "strini");
    CHECK(guards_intact(&t, 6, 1), "strini writes n blanks and the NUL");
}

int main(void) {
    nul_terminated_targets();
    fixed_length_targets();
    substrings();
    blank_strings();
    return rt_finish();
}
