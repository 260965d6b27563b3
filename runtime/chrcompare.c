/* runtime/chrcompare.c - CHARACTER comparison, the relational operators and LGE, LGT, LLE, LLT.
 *
 * The shorter operand is extended with blanks, and characters compare as unsigned codes,
 * which is ASCII order for ASCII text.
 */
#include "kvrt.h"

int f_strcmp(const char *a, const char *b) {
    const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
    for (; *p || *q; p += *p != 0, q += *q != 0) {
        unsigned x = *p ? *p : ' ', y = *q ? *q : ' ';
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

LOGICAL16 lge(const char *a, const char *b) { return f_strcmp(a, b) >= 0; }
LOGICAL16 lgt(const char *a, const char *b) { return f_strcmp(a, b) > 0; }
LOGICAL16 lle(const char *a, const char *b) { return f_strcmp(a, b) <= 0; }
LOGICAL16 llt(const char *a, const char *b) { return f_strcmp(a, b) < 0; }
