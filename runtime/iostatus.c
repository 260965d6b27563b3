/* runtime/iostatus.c - statement start, the IOCATCH flag, and the two endings of an error. */
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

int kv_iocatch;
kv_stmtstate kv_stmt;

/* The statement a stream hook (UFPr, UFPw) has begun, for the call that receives its stream. */
static struct {
    FILE *fp;
    kv_unit *up;
    int caught, failed, valid;
} hook;

void kv_hook_stream(FILE *fp, kv_unit *up)
{
    hook.fp = fp;
    hook.up = up;
    hook.caught = kv_stmt.caught;
    hook.failed = kv_stmt.failed;
    hook.valid = 1;
}

void kv_hook_pending(FILE *fp, kv_unit *up)
{
    hook.fp = fp;
    hook.up = up;
    hook.caught = kv_iocatch;
    hook.failed = 0;
    hook.valid = 1;
    kv_iocatch = 0;
}

static void start(kv_unit *up, int caught, int failed)
{
    kv_stmt.caught = caught;
    kv_stmt.failed = failed;
    kv_stmt.up = up;
    up->dwrite_pending = 0;  /* a formatted direct WRITE's fseek_wrt never came */
    if (failed) return;
    if (up->input_pending) kv_read_finish(up);
    if (!kv_stmt.failed) up->uerr = 0;
}

kv_unit *kv_begin(int u)
{
    kv_io_init();
    int caught = kv_iocatch;
    kv_iocatch = 0;
    hook.valid = 0;
    kv_unit *up = kv_unit_at(u);
    start(up, caught, 0);
    if (up->num == KV_BADSLOT) kv_fail(up, KV_IOS_BAD_UNIT, "Bad unit number %d in I/O statement", u);
    return up;
}

kv_unit *kv_begin_stream(FILE *fp)
{
    kv_io_init();
    int caught = kv_iocatch, failed = 0;
    kv_iocatch = 0;
    kv_unit *up = NULL;
    if (hook.valid && hook.fp == fp) {
        up = hook.up;
        caught |= hook.caught;
        failed = hook.failed;
    }
    hook.valid = 0;
    if (!up) up = kv_unit_of_stream(fp);
    if (!up) up = kv_unit_anon(fp);
    start(up, caught, failed);
    return up;
}

/* A call that continues the statement in progress on fp: its status stays as it is. */
kv_unit *kv_cont_stream(FILE *fp)
{
    kv_unit *up = NULL;
    if (hook.valid && hook.fp == fp) up = hook.up;
    hook.valid = 0;
    kv_iocatch = 0;
    if (!up) up = kv_stmt.up && kv_stmt.up->fp == fp ? kv_stmt.up : kv_unit_of_stream(fp);
    if (!up) up = kv_unit_anon(fp);
    return up;
}

const char *kv_unit_label(kv_unit *up, char *buf, size_t n)
{
    char rec[40] = "";
    if (up->recno > 0) snprintf(rec, sizeof rec, ", record = %ld", up->recno);
    if (up->num == INTERNAL_UNIT)
        snprintf(buf, n, "(unit = -1, file = 'internal'%s)", rec);
    else if (up->num >= KV_BADSLOT)
        snprintf(buf, n, "(unit = ?)");
    else
        snprintf(buf, n, "(unit = %d, file = '%s'%s)", up->num, up->name ? up->name : "", rec);
    return buf;
}

static void print_error(kv_unit *up, const char *msg)
{
    char where[300];
    fprintf(stderr, "At %s\nFortran runtime error: %s\n", kv_unit_label(up, where, sizeof where),
            msg);
    fflush(stderr);
}

void kv_report(kv_unit *up, const char *what, int err)
{
    char msg[400];
    snprintf(msg, sizeof msg, "%s: %s", what, strerror(err));
    print_error(up, msg);
}

/* The first error of a statement counts. Caught, it is left in UERR for the generated checks;
 * otherwise (an error under END= alone, an end of file under ERR= alone) the program ends as
 * gfortran ends it. */
static void fail_text(kv_unit *up, int code, const char *msg)
{
    if (kv_stmt.failed) return;
    kv_stmt.failed = 1;
    if (up->stmt == KV_ST_FWRITE && up->rec_len && up->fp && up->num != INTERNAL_UNIT &&
        !up->direct)  /* the part of the record made so far stays, without a newline */
        fwrite(up->rec, 1, up->rec_len, up->fp);
    up->rec_len = up->rec_pos = 0;
    if (kv_stmt.caught & (code < 0 ? KV_CATCH_END : KV_CATCH_ERR)) {
        up->uerr = code;
        if (code > 0 && up->fp && up->num != INTERNAL_UNIT) clearerr(up->fp);
        return;
    }
    kv_flush_all();
    print_error(up, msg);
    exit(2);
}

void kv_fail(kv_unit *up, int code, const char *fmt, ...)
{
    char msg[400];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(msg, sizeof msg, fmt, ap);
    va_end(ap);
    fail_text(up, code, msg);
}

void kv_fail_errno(kv_unit *up, int err, const char *what)
{
    char msg[400];
    snprintf(msg, sizeof msg, "%s: %s", what, strerror(err));
    fail_text(up, err > 0 ? err : KV_IOS_OS, msg);
}

/* ---- List-directed status ---------------------------------------------------------------- */
static int lderr;

void kv_set_lderr(int code) { lderr = code; }
int scanlderr(void) { return lderr; }
