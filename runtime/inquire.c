/* runtime/inquire.c - INQUIRE: the unit of a file, the answers about a unit, strpad, prep_fn.
 *
 * The generated code passes a CHARACTER answer's variable without its length and pads it with
 * strpad right after: the inquiry keeps its answer here and strpad, which has the length,
 * stores it, so that a short variable is never overrun. A unit that is not connected (also -1,
 * the unit of a file no unit has) answers as gfortran does.
 */
#include <string.h>
#include <sys/stat.h>

#include "iounit.h"

static struct {
    char *var;
    char text[4096];
} answer;

static void keep(char *var, const char *text)
{
    answer.var = var;
    snprintf(answer.text, sizeof answer.text, "%s", text);
}

/* the connected unit, NULL when u is none; an INQUIRE is a statement of its own */
static kv_unit *connected(int u)
{
    kv_iocatch = 0;
    if (!kv_unit_valid(u) || u >= KV_MAXUNITS) return NULL;
    kv_unit *up = kv_unit_at(u);
    up->uerr = 0;
    return up->fp ? up : NULL;
}

static int formatted(const kv_unit *up) { return up->form != KV_FORM_UNF; }

const char *prep_fn(const char *name)
{
    static char buf[4096];
    size_t n = name ? strlen(name) : 0;
    while (n > 0 && name[n - 1] == ' ') n--;
    if (n >= sizeof buf) n = sizeof buf - 1;
    memcpy(buf, name ? name : "", n);
    buf[n] = '\0';
    return buf;
}

int inqu_unit(const char *file)
{
    kv_iocatch = 0;
    const char *name = prep_fn(file);
    struct stat sf, su;
    int have = stat(name, &sf) == 0;
    for (int u = 0; u < KV_MAXUNITS; u++) {
        if (!kv_unit_exists(u)) continue;
        kv_unit *up = kv_unit_at(u);
        if (!up->fp || !up->name || up->scratch) continue;
        if (have ? stat(up->name, &su) == 0 && su.st_dev == sf.st_dev && su.st_ino == sf.st_ino
                 : strcmp(up->name, name) == 0)
            return u;
    }
    return -1;
}

void inqu_acc(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNDEFINED" : up->direct ? "DIRECT" : "SEQUENTIAL");
}

void inqu_blank(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up || !formatted(up) ? "UNDEFINED" : up->blank_zero ? "ZERO" : "NULL");
}

void inqu_dir(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNKNOWN" : up->direct ? "YES" : "NO");
}

void inqu_seq(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNKNOWN" : up->direct ? "NO" : "YES");
}

void inqu_form(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNDEFINED" : formatted(up) ? "FORMATTED" : "UNFORMATTED");
}

void inqu_fmt(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNKNOWN" : formatted(up) ? "YES" : "NO");
}

void inqu_unf(int u, char *var)
{
    kv_unit *up = connected(u);
    keep(var, !up ? "UNKNOWN" : formatted(up) ? "NO" : "YES");
}

void inqu_name(int u, char *var)
{
    kv_unit *up = connected(u);
    if (up && up->name) keep(var, up->name);
    else answer.var = NULL;  /* not connected: the variable keeps its value */
}

Int_4 inqu_existu(int u)
{
    kv_iocatch = 0;
    return u >= 0;
}

Int_4 inqu_opened(int u) { return connected(u) != NULL; }

Int_4 inqu_named(int u)
{
    kv_unit *up = connected(u);
    return up && up->name && !up->scratch;
}

/* Blank-pads s to len characters (c the pad), storing the pending answer of the inquiry on s
 * first. Nothing is written at s[len]: s may be fixed-length. */
void strpad(char *s, int c, int len)
{
    if (!s || len <= 0) return;
    int from;
    if (answer.var == s) {
        int n = (int)strlen(answer.text);
        from = n < len ? n : len;
        memcpy(s, answer.text, (size_t)from);
        answer.var = NULL;
    } else {
        const char *nul = memchr(s, '\0', (size_t)len);
        from = nul ? (int)(nul - s) : len;
    }
    memset(s + from, c, (size_t)(len - from));
}
