/* runtime/units.c - the unit table: slots, preconnected units, streams and the unit macros. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "iounit.h"

kv_unitslot unit_s[KV_MAXUNITS + 3];
FILE *_spec_fp;

/* Slots are allocated on first use; 'used' lists them in that order for the sweeps. */
static kv_unit *slots[KV_NSLOTS + 2];
static int *used;
static int nused, capused;
static FILE *dummy;
static int ready;
static kv_unit *last_stream_hit;

static kv_unit *slot(int i)
{
    if (!slots[i]) {
        kv_unit *up = calloc(1, sizeof *up);
        if (!up) {
            fputs("Fortran runtime error: out of memory for the unit table\n", stderr);
            exit(2);
        }
        up->num = i;
        if (nused == capused) {
            capused = capused ? 2 * capused : 16;
            used = realloc(used, (size_t)capused * sizeof *used);
            if (!used) exit(2);
        }
        used[nused++] = i;
        slots[i] = up;
    }
    return slots[i];
}

static void preconnect(int u, FILE *fp, const char *name)
{
    kv_unit *up = slot(u);
    up->fp = fp;
    up->preconn = 1;
    up->is_stream = 1;
    up->form = KV_FORM_FMT;
    free(up->name);
    up->name = strdup(name);
}

void kv_io_init(void)
{
    if (ready) return;
    ready = 1;
    dummy = fopen("/dev/null", "r+");
    if (!dummy) dummy = tmpfile();
    preconnect(0, stderr, "stderr");
    preconnect(STDIN_UNIT, stdin, "stdin");
    preconnect(STDOUT_UNIT, stdout, "stdout");
    if (!_spec_fp) _spec_fp = stdout;
    slot(INTERNAL_UNIT)->form = KV_FORM_FMT;
    slot(DEBUG_UNIT)->preconn = 1;
    slot(SPEC_UNIT)->preconn = 1;
}

int kv_unit_valid(int u) { return u >= 0 && u < KV_NSLOTS; }

kv_unit *kv_unit_at(int u)
{
    kv_io_init();
    kv_unit *up = slot(kv_unit_valid(u) ? u : KV_BADSLOT);
    if (u == DEBUG_UNIT) up->fp = debug_fp ? debug_fp : stderr;
    if (u == SPEC_UNIT) up->fp = _spec_fp ? _spec_fp : stdout;
    if (up->num != KV_BADSLOT) up->assocvar = unit_s[u].assocvar;
    return up;
}

kv_unit *kv_unit_of_stream(FILE *fp)
{
    kv_io_init();
    if (!fp || fp == dummy) return NULL;
    if (last_stream_hit && last_stream_hit->fp == fp) return last_stream_hit;
    for (int i = 0; i < nused; i++) {
        kv_unit *up = slots[used[i]];
        if (up->fp == fp && up->num < KV_MAXUNITS) {
            last_stream_hit = up;
            return up;
        }
    }
    return NULL;
}

FILE *kv_dummy_stream(void)
{
    kv_io_init();
    clearerr(dummy);
    return dummy;
}

int kv_unit_count(void) { return nused; }

int kv_fmt_in_use(const kv_fmt *f)
{
    for (int i = 0; i < nused; i++) {
        kv_unit *up = slots[used[i]];
        if (up->fc.f == f && (up->stmt == KV_ST_FWRITE || up->stmt == KV_ST_FREAD || up->input_pending))
            return 1;
    }
    return 0;
}

/* Implicit OPEN of a unit used without one: file fort.N, status UNKNOWN, as gfortran does. */
int kv_unit_connect_default(kv_unit *up, int for_read)
{
    (void)for_read;
    if (up->fp) return 1;
    if (up->num >= KV_MAXUNITS) return 0;
    char name[32];
    snprintf(name, sizeof name, "fort.%d", up->num);
    if (kv_open(up, name, "unknown", "", "", 0, "", 0) != 0 || !up->fp) return 0;
    up->form = KV_FORM_NONE;  /* the first transfer decides */
    return 1;
}

/* A statement on a stream that no unit owns: the generated READ(*,*) names stdin itself. */
kv_unit *kv_unit_anon(FILE *fp)
{
    kv_io_init();
    kv_unit *up = slot(KV_ANONSLOT);
    if (up->fp != fp) {
        kv_ld_reset(up);
        up->fp = fp;
        up->preconn = up->is_stream = 1;
        up->form = KV_FORM_NONE;
    }
    return up;
}

/* stdio needs a positioning call between reading and writing. A sequential WRITE after READ,
 * OPEN or positioning makes the record written the last one: the rest of the file goes. */
void kv_unit_direction(kv_unit *up, int op)
{
    if (!up->fp || up->lastop == op) return;
    if (!up->is_stream) {
        long at = ftell(up->fp);
        if (at >= 0) fseek(up->fp, at, SEEK_SET);
        if (op == KV_OP_WRITE && !up->direct && !up->readonly && at >= 0) {
            fflush(up->fp);
            if (ftruncate(fileno(up->fp), (off_t)at) != 0) errno = 0;
        }
    }
    up->lastop = op;
}

int kv_unit_exists(int u) { return kv_unit_valid(u) && slots[u] != NULL; }

/* Before the unit is closed, rewound or backspaced: an unformatted record left open is written,
 * a READ's remaining edits are dropped. */
void kv_unit_finish(kv_unit *up)
{
    if (up->unf_open) kv_unf_flush(up);
    up->input_pending = 0;
    if (up->stmt == KV_ST_FREAD || up->stmt == KV_ST_LREAD) up->stmt = KV_ST_NONE;
}

/* The debugging and special units only borrow debug_fp and _spec_fp, which the program may
 * change or close: sweeps skip their slots and flush the streams themselves. */
static void flush_borrowed(void)
{
    if (debug_fp) fflush(debug_fp);
    if (_spec_fp) fflush(_spec_fp);
}

void kv_close_all(void)
{
    int failed = 0;
    for (int i = 0; i < nused; i++) {
        kv_unit *up = slots[used[i]];
        if (!up->fp || up->num >= KV_MAXUNITS) continue;
        if (up->preconn) {
            kv_unit_finish(up);
            errno = 0;
            if (fflush(up->fp) != 0 || (up->fp != stdin && ferror(up->fp))) {  /* a full disk */
                kv_report(up, "Cannot write", errno ? errno : EIO);
                failed = 1;
            }
        } else if (kv_close(up, up->delete_at_close, 1)) {
            failed = 1;
        }
    }
    flush_borrowed();
    fflush(stdout);
    fflush(stderr);
    if (failed) _exit(2);  /* from the exit handlers too: the records did not all reach the file */
}

void kv_unit_disconnect(kv_unit *up)
{
    if (last_stream_hit == up) last_stream_hit = NULL;
    free(up->name);
    free(up->ubuf);
    kv_ld_reset(up);
    int num = up->num;
    char *rec = up->rec;
    size_t cap = up->rec_cap;
    char *rep = up->ld.repval;
    size_t repcap = up->ld.repval_cap;
    memset(up, 0, sizeof *up);
    up->num = num;
    up->rec = rec;
    up->rec_cap = cap;
    up->ld.repval = rep;
    up->ld.repval_cap = repcap;
    if (num < KV_NSLOTS) unit_s[num].assocvar = NULL;
}

void kv_flush_all(void)
{
    for (int i = 0; i < nused; i++) {
        kv_unit *up = slots[used[i]];
        if (up->fp && up->num < KV_MAXUNITS) fflush(up->fp);
    }
    flush_borrowed();
    fflush(stdout);
    fflush(stderr);
}

/* ---- The unit macros ------------------------------------------------------------------------ */

int *kv_uerrp(int u) { return &kv_unit_at(u)->uerr; }

FILE *kv_ufp(int u)
{
    kv_unit *up = kv_unit_at(u);
    return up->fp && up->num != INTERNAL_UNIT ? up->fp : kv_dummy_stream();
}

/* The stream hooks: the only library calls before a transfer the C library does itself, and
 * the first argument of the stream-keyed transfers. A READ or a continued unformatted WRITE
 * on a connected unit is left to the call that receives the stream, which alone knows from
 * its type string whether it starts a statement; anything else starts one here. */
static FILE *hooked(int u, int op)
{
    kv_unit *up = kv_unit_at(u);
    if (up->fp && up->num != INTERNAL_UNIT && (op == KV_OP_READ || up->unf_open)) {
        kv_hook_pending(up->fp, up);
        return up->fp;
    }
    up = kv_begin(u);
    FILE *fp = NULL;
    if (!kv_stmt.failed) {
        if (up->num == INTERNAL_UNIT)
            kv_fail(up, KV_IOS_BAD_UNIT, "Bad unit number %d in I/O statement", u);
        else if (kv_unit_connect_default(up, op == KV_OP_READ))
            fp = up->fp;
    }
    if (fp) {
        kv_unit_direction(up, op);
        clearerr(fp);
    } else {
        fp = kv_dummy_stream();
    }
    kv_hook_stream(fp, up);
    return fp;
}

FILE *kv_ufpr(int u) { return hooked(u, KV_OP_READ); }
FILE *kv_ufpw(int u) { return hooked(u, KV_OP_WRITE); }

FILE **kv_ufpp(int u) { return &kv_unit_at(u)->fp; }
int *kv_typp(int u) { return &kv_unit_at(u)->f77typ; }

int kv_ueof(int u)
{
    kv_unit *up = kv_unit_at(u);
    if (up->num == INTERNAL_UNIT) return up->ieof;
    return up->uerr == KV_IOS_END;
}

int kv_upreopen(int u)
{
    kv_unit *up = kv_unit_at(u);
    return up->preconn || !up->fp;
}

char *kv_ufname(int u)
{
    kv_unit *up = kv_unit_at(u);
    return up->name ? up->name : "";
}

/* Record buffer of a unit not opened for direct access: a zero-length stand-in, so that a
 * direct transfer on it reports an error instead of writing through a null pointer. */
static char no_ubuf[1];

char *kv_ubuf(int u)
{
    kv_unit *up = kv_unit_at(u);
    return up->direct && up->ubuf ? up->ubuf : no_ubuf;
}

int kv_ubuf_room(const char *p, kv_unit **owner)
{
    *owner = NULL;
    if (p == no_ubuf) return 0;
    for (int i = 0; i < nused; i++) {
        kv_unit *up = slots[used[i]];
        if (up->ubuf && p >= up->ubuf && p <= up->ubuf + up->recl) {
            *owner = up;
            return (int)(up->ubuf + up->recl - p);
        }
    }
    return -1;
}

/* The unit a direct transfer on the dummy stream meant: URECL(u) is an argument of every
 * fseek_wrt and fseek_rd call, so it remembers u. */
static int last_recl_unit = -1;

int kv_last_recl_unit(void) { return last_recl_unit; }

Int_4 kv_urecl(int u)
{
    kv_unit *up = kv_unit_at(u);
    last_recl_unit = u;
    /* 1 for sequential units keeps the generated NEXTREC division defined */
    return up->direct && up->recl > 0 ? up->recl : 1;
}

Int_4 kv_ureclw(int u)
{
    kv_unit *up = kv_unit_at(u);
    if (!up->fp || up->num == KV_BADSLOT) return -1;
    return up->direct ? up->recl : 2147483647L;  /* gfortran's answer for sequential units */
}

Int_4 kv_uos(int u, Int_4 rec)
{
    kv_unit *up = kv_unit_at(u);
    Int_4 recl = up->direct && up->recl > 0 ? up->recl : 1;
    return rec >= 1 ? (rec - 1) * recl : -1;
}

Int_4 kv_uchars(int u) { return kv_unit_at(u)->nchars; }
