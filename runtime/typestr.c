/* runtime/typestr.c - reading the type strings that describe a transfer's items.
 *
 * typestring = { "%" ["A"] letters " " | "%+" [" "] | "\n" } ; "A" marks a whole array, "%+"
 * a record continued from the previous call (input) or into the next (output), "\n" the end
 * of a formatted output record.
 */
#include <string.h>

#include "iounit.h"

int kv_tnext(const char **pp, kv_tconv *c)
{
    const char *p = *pp;
    memset(c, 0, sizeof *c);
    for (;;) {
        while (*p == ' ') p++;
        if (*p == '\0') {
            *pp = p;
            return 0;
        }
        if (*p == '\n') {
            c->eor = 1;
            *pp = p + 1;
            return 1;
        }
        if (*p++ != '%') continue;
        if (*p == '+') {
            c->cont = 1;
            *pp = p + 1;
            return 1;
        }
        if (*p == 'A') {
            c->array = 1;
            p++;
        }
        int n = 0;
        while (*p && *p != ' ' && *p != '%' && *p != '\n' && n < 3) c->let[n++] = *p++;
        c->let[n] = '\0';
        *pp = p;
        return 1;
    }
}
