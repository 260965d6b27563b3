/* tests/runtime/concat_test.c - concatenation into pool temporaries and into targets. */
#include <kvrt.h>

#include "rt_check.h"

static void pool_temporaries(void) {
    /* Both elements are set up by ini_chrtmp before use and handed back by rel_chrtmp. */
    CHRTMP _c[2];
    ini_chrtmp(_c, 2);
    /* The operands form a NULL-terminated list. The empty one adds nothing, so the result is
       "ABCDE". */
    CHECK_STR(f_concat(&_c[0], "AB", "", "CDE", NULL), "ABCDE", "f_concat");
    char *first = f_concat(&_c[1], "12", NULL);
    char longer[300];
    memset(longer, 'x', 299);
    longer[299] = '\0';
    /* first points into _c[1], the element being written. Its two characters must survive while
       the element grows to 2 + 299 = 301 characters. */
    char *grown = f_concat(&_c[1], first, longer, NULL);
    CHECK(strlen(grown) == 301 && !memcmp(grown, "12xx", 4), "f_concat grows its element");
    /* An operand taken from the element being written. */
    char *again = f_concat(&_c[1], "<", _c[1].p + 299, ">", NULL);
    CHECK_STR(again, "<xx>", "f_concat reads operands lying in its own element");
    CHECK_STR(f_concat(&_c[0], NULL), "", "f_concat of no operand");
    rel_chrtmp(_c, 2);
    CHECK(_c[0].p == NULL && _c[1].p == NULL, "rel_chrtmp frees every element");
    /* The second release runs on elements whose p is already NULL. */
    rel_chrtmp(_c, 2);
    CHRTMP unused[3];
    ini_chrtmp(unused, 3);
    rel_chrtmp(unused, 3);
}

static void into_targets(void) {
    char buf[12];
    memset(buf, '#', sizeof buf);
    CHECK(vcpyncat(buf, 10, "ABCD", "EF", NULL) == buf, "vcpyncat returns its target");
    /* "ABCDEF" is blank-padded to 10, the NUL goes at 10, and buf[11] keeps its '#'. */
    CHECK(!memcmp(buf, "ABCDEF    \0#", 12), "vcpyncat pads and ends at n");
    memset(buf, '#', sizeof buf);
    vcpyncat(buf, 5, "ABCD", "EFGH", NULL);
    CHECK(!memcmp(buf, "ABCDE\0", 6), "vcpyncat truncates");
    memset(buf, '#', sizeof buf);
    fcpyncat(buf, 10, "AB", "CD", NULL);
    CHECK(!memcmp(buf, "ABCD      ##", 12), "fcpyncat pads and writes no NUL");
    memset(buf, '#', sizeof buf);
    fcpyncat(buf, 3, "AB", "CD", NULL);
    CHECK(!memcmp(buf, "ABC#", 4), "fcpyncat truncates");

    /* C = 'X' // C and C = C(2:) // C(1:1), the target read while it is written. */
    char c[11] = "ABCDEFGHIJ";
    vcpyncat(c, 10, "X", c, NULL);
    CHECK_STR(c, "XABCDEFGHI", "vcpyncat with the target as an operand");
    char f[4] = {'A', 'B', 'C', '#'};
    char *tail = ntS(f + 1, 2), *head = ntS(f, 1);
    /* tail and head are taken from f before the copy writes f. "BCA" in the first three bytes
       shows they are read as they were. */
    fcpyncat(f, 3, tail, head, NULL);
    CHECK(!memcmp(f, "BCA#", 4), "fcpyncat rotating its target");
}

int main(void) {
    pool_temporaries();
    into_targets();
    return rt_finish();
}
