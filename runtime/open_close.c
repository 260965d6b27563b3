/* runtime/open_close.c - OPEN, CLOSE, the inline OPEN's unit entry, and the unit settings.
 *
 * Specifier values arrive as C strings, often blank-padded; they are compared without regard
 * to case or trailing blanks. Errors report their errno as IOSTAT, as gfortran does for
 * errors of the operating system, and never end the program when the OPEN is caught.
 */
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "iounit.h"

/* A specifier's value: trimmed, upper case, at most n-1 characters. */
static const char *keyword(const char *s, char *buf, size_t n)
{
    size_t k = 0;
    if (s)
        for (; s[k] && k + 1 < n; k++) buf[k] = (char)toupper((unsigned char)s[k]);
    while (k > 0 && buf[k - 1] == ' ') k--;
    buf[k] = '\0';
    return buf;
}

/* A file name: trimmed of trailing blanks (heap copy). */
static char *file_name(const char *s)
{
    size_t n = s ? strlen(s) : 0;
    while (n > 0 && s[n - 1] == ' ') n--;
    char *p = malloc(n + 1);
    if (p) {
        memcpy(p, s ? s : "", n);
        p[n] = '\0';
    }
    return p;
}

/* The same file: by device and inode when both exist, else by name. */
static int same_file(const char *a, const char *b)
{
    struct stat sa, sb;
    if (stat(a, &sa) == 0 && stat(b, &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return strcmp(a, b) == 0;
}

/* open(2) with the fallbacks gfortran uses: read-write, else read-only, else write-only. */
static FILE *open_file(const char *name, int flags, int readonly, int *ro)
{
    int fd = -1;
    *ro = readonly;
    if (readonly) {
        fd = open(name, (flags & ~O_ACCMODE) | O_RDONLY, 0666);
    } else {
        fd = open(name, flags | O_RDWR, 0666);
        if (fd < 0 && (errno == EACCES || errno == EISDIR || errno == EROFS)) {
            fd = open(name, (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_RDONLY, 0666);
            if (fd >= 0) *ro = 1;
            else fd = open(name, flags | O_WRONLY, 0666);
        }
    }
    if (fd < 0) return NULL;
    int acc = fcntl(fd, F_GETFL) & O_ACCMODE;
    FILE *fp = fdopen(fd, acc == O_RDONLY ? "r" : acc == O_WRONLY ? "w" : "r+");
    if (!fp) close(fd);
    return fp;
}

/* A SCRATCH file: created in $TMPDIR (or /tmp) and unlinked at once, so it never outlives the
 * program; its name is kept for INQUIRE. */
static FILE *scratch_file(char **name)
{
    const char *dir = getenv("TMPDIR");
    if (!dir || !*dir) dir = "/tmp";
    size_t n = strlen(dir) + 32;
    char *tmpl = malloc(n);
    if (!tmpl) return NULL;
    snprintf(tmpl, n, "%s/kvrttmpXXXXXX", dir);
    int fd = mkstemp(tmpl);
    if (fd < 0) {
        free(tmpl);
        return NULL;
    }
    unlink(tmpl);
    FILE *fp = fdopen(fd, "w+");
    if (!fp) close(fd);
    *name = tmpl;
    return fp;
}

enum { REPLACE = UNKNOWN + 1 };  /* F90 STATUS='REPLACE' */

typedef struct {
    int status, direct, form, append, readonly;
} openspec;

/* The specifiers' meaning, or the message of the one that is wrong. */
static const char *parse_spec(const char *status, const char *form, const char *access,
                              const char *position, Int_4 recl, int readonly, openspec *o)
{
    char s[16], f[16], a[16], p[16];
    keyword(status, s, sizeof s);
    keyword(form, f, sizeof f);
    keyword(access, a, sizeof a);
    keyword(position, p, sizeof p);
    memset(o, 0, sizeof *o);
    o->readonly = readonly || !strcmp(s, "RO");
    if (!*s || !strcmp(s, "UNKNOWN")) o->status = UNKNOWN;
    else if (!strcmp(s, "OLD") || !strcmp(s, "RO")) o->status = OLD;
    else if (!strcmp(s, "NEW")) o->status = NEW;
    else if (!strcmp(s, "SCRATCH")) o->status = SCRATCH;
    else if (!strcmp(s, "REPLACE")) o->status = REPLACE;
    else return "Bad STATUS parameter in OPEN statement";
    if (!strcmp(a, "DIRECT")) o->direct = 1;
    else if (!strcmp(a, "APPEND")) o->append = 1;
    else if (*a && strcmp(a, "SEQUENTIAL")) return "Bad ACCESS parameter in OPEN statement";
    if (!strcmp(f, "UNFORMATTED")) o->form = KV_FORM_UNF;
    else if (!strcmp(f, "FORMATTED")) o->form = KV_FORM_FMT;
    else if (*f) return "Bad FORM parameter in OPEN statement";
    else o->form = o->direct ? KV_FORM_UNF : KV_FORM_FMT;
    if (!strcmp(p, "APPEND")) o->append = 1;
    else if (*p && strcmp(p, "ASIS") && strcmp(p, "REWIND"))
        return "Bad POSITION parameter in OPEN statement";
    if (o->direct && recl <= 0) return "RECL parameter required for direct access in OPEN statement";
    return NULL;
}

int kv_open(kv_unit *up, const char *file, const char *status, const char *form,
            const char *access, Int_4 recl, const char *position, int readonly)
{
    openspec o;
    if (up->num >= KV_MAXUNITS) {
        kv_fail(up, KV_IOS_BAD_UNIT, "Bad unit number in OPEN statement");
        return up->uerr;
    }
    const char *bad = parse_spec(status, form, access, position, recl, readonly, &o);
    if (bad) {
        kv_fail(up, strstr(bad, "RECL") ? KV_IOS_MISSING_OPTION : KV_IOS_BAD_OPTION, "%s", bad);
        return up->uerr;
    }
    char *name = file_name(file);
    if (!name) return up->uerr;
    if (!*name && o.status != SCRATCH) {
        free(name);
        name = malloc(32);
        if (!name) return up->uerr;
        snprintf(name, 32, "fort.%d", up->num);
    }
    if (up->fp && o.status != SCRATCH && up->name && same_file(up->name, name) && !up->preconn) {
        free(name);  /* the same connection: only BLANK and PAD may change */
        return 0;
    }
    unsigned char blank_zero = up->blank_zero, pad_no = up->pad_no, del = up->delete_at_close;
    if (up->fp) kv_close(up, 0, 0);
    FILE *fp;
    int ro = o.readonly;
    if (o.status == SCRATCH) {
        free(name);
        name = NULL;
        fp = scratch_file(&name);
    } else {
        int flags = o.status == OLD ? 0 : o.status == NEW ? O_CREAT | O_EXCL
                                      : o.status == UNKNOWN ? O_CREAT : O_CREAT | O_TRUNC;
        fp = open_file(name, flags, o.readonly, &ro);
    }
    if (!fp) {
        char what[PATH_MAX + 40];
        snprintf(what, sizeof what, "Cannot open file '%s'", name ? name : "");
        free(name);
        kv_fail_errno(up, errno, what);
        return up->uerr;
    }
    if (o.append) fseek(fp, 0, SEEK_END);
    up->fp = fp;
    up->name = name;
    up->preconn = up->is_stream = 0;
    up->direct = (unsigned char)o.direct;
    up->scratch = o.status == SCRATCH;
    up->readonly = (unsigned char)ro;
    up->form = o.form;
    up->f77typ = o.status == REPLACE ? UNKNOWN : o.status;
    up->recl = recl > 0 ? recl : 0;  /* sequential: the longest list-directed record */
    up->lastop = KV_OP_NONE;
    up->endfile = 0;
    up->recno = 0;
    up->blank_zero = blank_zero;
    up->pad_no = pad_no;
    up->delete_at_close = del;
    free(up->ubuf);
    up->ubuf = o.direct ? calloc(1, (size_t)recl + 1) : NULL;
    return 0;
}

/* Finish the unit's record, flush, close the stream (never a standard one), delete the file
 * when asked (a SCRATCH file is gone already), and forget the connection. */
/* A flush that fails (a full disk) is the statement's error, named by the unit and file; at
 * the program's end it is reported and kv_close_all ends the program with status 2. */
int kv_close(kv_unit *up, int delete_file, int at_end)
{
    kv_unit_finish(up);
    errno = 0;
    int err = up->fp && fflush(up->fp) != 0 ? (errno ? errno : EIO) : 0;
    if (up->fp && !up->preconn && up->num != INTERNAL_UNIT && fclose(up->fp) != 0 && !err)
        err = errno ? errno : EIO;
    up->fp = NULL;
    if (delete_file && up->name && !up->scratch && !up->preconn) remove(up->name);
    if (err && at_end) kv_report(up, "Cannot close", err);
    else if (err) kv_fail_errno(up, err, "Cannot close");
    int uerr = up->uerr;
    kv_unit_disconnect(up);
    up->uerr = uerr;  /* for the CLOSE's IOSTAT */
    return err;
}

int open_unit(int u, const char *file, const char *status, const char *form, const char *access,
              Int_4 recl)
{
    kv_unit *up = kv_begin(u);
    if (!kv_stmt.failed) kv_open(up, file, status, form, access, recl, "", 0);
    return up->uerr;
}

int open_sequnit(int u, const char *file, const char *status, const char *form,
                 const char *position)
{
    kv_unit *up = kv_begin(u);
    if (!kv_stmt.failed) kv_open(up, file, status, form, "", 0, position, 0);
    return up->uerr;
}

int close_unit(int u, const char *status)
{
    kv_unit *up = kv_begin(u);
    if (kv_stmt.failed) return up->uerr;
    char s[16];
    keyword(status, s, sizeof s);
    int del = !strcmp(s, "DELETE");
    if (*s && !del && strcmp(s, "KEEP")) {
        kv_fail(up, KV_IOS_BAD_OPTION, "Bad STATUS parameter in CLOSE statement");
        return up->uerr;
    }
    if (!up->fp || up->num >= KV_MAXUNITS) return 0;  /* not connected: nothing to do */
    if (up->scratch && !strcmp(s, "KEEP")) {
        kv_fail(up, KV_IOS_BAD_OPTION, "Can't KEEP a scratch file on CLOSE");
        return up->uerr;
    }
    kv_close(up, del || up->delete_at_close, 0);
    return up->uerr;
}

/* ---- The inline OPEN and CLOSE (the program fopen's and fclose's the stream itself) ---------- */

void ini_unitstru(int u, const char *file, const char *form, const char *access, Int_4 recl)
{
    kv_unit *up = kv_unit_at(u);
    if (up->num >= KV_MAXUNITS) return;
    if (up->fp && !up->preconn) kv_close(up, 0, 0);
    kv_unit_disconnect(up);
    openspec o;
    parse_spec("", form, access, "", recl > 0 ? recl : 1, 0, &o);
    up->uerr = 0;
    up->name = file_name(file);
    up->direct = (unsigned char)o.direct;
    up->form = o.form;
    up->recl = o.direct ? recl : 0;
    up->ubuf = o.direct && recl > 0 ? calloc(1, (size_t)recl + 1) : NULL;
}

void reset_unit(int u)
{
    kv_unit *up = kv_unit_at(u);
    if (up->num < KV_MAXUNITS) kv_unit_disconnect(up);
}

/* ---- Unit settings -------------------------------------------------------------------------------- */

void setu_blank(int u, const char *value)
{
    char v[16];
    kv_unit_at(u)->blank_zero = !strcmp(keyword(value, v, sizeof v), "ZERO");
}

void setu_pad(int u, const char *value)
{
    char v[16];
    kv_unit_at(u)->pad_no = !strcmp(keyword(value, v, sizeof v), "NO");
}

void setu_action(int u, const char *value)
{
    char v[16];
    kv_unit *up = kv_unit_at(u);
    if (!strcmp(keyword(value, v, sizeof v), "READ")) up->readonly = 1;
}

void setu_dispose(int u, const char *value)
{
    char v[16];
    keyword(value, v, sizeof v);
    kv_unit_at(u)->delete_at_close = !strcmp(v, "DELETE") || !strcmp(v, "PRINT/DELETE");
}

void setu_assocvar(int u, Int_4 *var)
{
    if (kv_unit_valid(u)) unit_s[u].assocvar = var;
    kv_unit_at(u)->assocvar = var;
}

/* Accepted and without effect here: record structure and carriage control are the system's. */
void setu_defaultfilespec(int u, const char *value) { (void)u, (void)value; }
void setu_blocksize(int u, Int_4 value) { (void)u, (void)value; }
void setu_crrgcntl(int u, const char *value) { (void)u, (void)value; }
void setu_recordtype(int u, const char *value) { (void)u, (void)value; }
