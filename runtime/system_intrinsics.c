/* runtime/system_intrinsics.c - g77's calls on the operating system: GETPID, GETUID, GETGID,
 * HOSTNM, GETCWD, SLEEP, CHDIR, UNLINK, RENAME, ACCESS and ABORT. A status is 0 on success,
 * else the C library's errno. */
#include "kvlib.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

Int_4 kv_getpid(void) { return (Int_4)getpid(); }
Int_4 kv_getuid(void) { return (Int_4)getuid(); }
Int_4 kv_getgid(void) { return (Int_4)getgid(); }

static Int_4 status_of(int rc) { return rc == 0 ? 0 : (Int_4)errno; }

static void give(Int_4 *status, Int_4 value) {
    if (status) *status = value;
}

void kv_hostnm(char *name, int name_l, Int_4 *status) {
    char buf[HOST_NAME_MAX + 1] = "";
    give(status, status_of(gethostname(buf, sizeof buf)));
    kv_store_text(name, name_l, buf);
}

/* A directory name longer than the variable leaves it blank, with status ERANGE. */
void kv_getcwd(char *name, int name_l, Int_4 *status) {
    char buf[PATH_MAX + 1];
    Int_4 st = getcwd(buf, sizeof buf) ? 0 : (Int_4)errno;
    if (!st && (int)strlen(buf) > name_l) st = ERANGE;
    kv_store_text(name, name_l, st ? "" : buf);
    give(status, st);
}

void kv_sleep(const Int_4 *seconds) {
    fflush(NULL);
    if (*seconds > 0) sleep((unsigned)*seconds);
}

/* One path operation on the trimmed names a and b (b may be null). */
static Int_4 on_paths(int (*op)(const char *, const char *), const char *a, int a_l, const char *b,
                      int b_l) {
    char *p = kv_trimmed(a, a_l), *q = b ? kv_trimmed(b, b_l) : NULL;
    Int_4 st = !p || (b && !q) ? ENOMEM : status_of(op(p, q));
    free(p);
    free(q);
    return st;
}

static int do_chdir(const char *p, const char *q) { (void)q; return chdir(p); }
static int do_unlink(const char *p, const char *q) { (void)q; return unlink(p); }

Int_4 kv_chdir_f(const char *name) { return on_paths(do_chdir, name, (int)strlen(name), NULL, 0); }
void kv_chdir(const char *name, int name_l, Int_4 *status) {
    give(status, on_paths(do_chdir, name, name_l, NULL, 0));
}

Int_4 kv_unlink_f(const char *name) { return on_paths(do_unlink, name, (int)strlen(name), NULL, 0); }
void kv_unlink(const char *name, int name_l, Int_4 *status) {
    give(status, on_paths(do_unlink, name, name_l, NULL, 0));
}

Int_4 kv_rename_f(const char *from, const char *to) {
    return on_paths(rename, from, (int)strlen(from), to, (int)strlen(to));
}
void kv_rename(const char *from, int from_l, const char *to, int to_l, Int_4 *status) {
    give(status, on_paths(rename, from, from_l, to, to_l));
}

/* ACCESS(name, mode): mode holds r, w, x (and blanks); an empty mode asks whether the file
 * exists. */
Int_4 kv_access(const char *name, const char *mode) {
    int how = F_OK;
    for (const char *m = mode; *m; m++)
        how |= *m == 'r' ? R_OK : *m == 'w' ? W_OK : *m == 'x' ? X_OK : 0;
    char *p = kv_trimmed(name, (int)strlen(name));
    Int_4 st = p ? status_of(access(p, how)) : ENOMEM;
    free(p);
    return st;
}

void kv_abort(void) {
    fflush(NULL);
    abort();
}
