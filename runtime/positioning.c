/* runtime/positioning.c - BACKSPACE, ENDFILE, and the unit's reset after REWIND.
 *
 * REWIND is the C library's rewind on UFP(u) followed by URESETF(u). After an end of file
 * (met by a READ or written by ENDFILE) the unit stands after its last record: BACKSPACE then
 * only clears that state, and a WRITE goes on from there.
 */
#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#include "iounit.h"

/* the start of the record that ends just before byte 'at' of a formatted file */
static long line_start(FILE *fp, long at)
{
    char buf[4096];
    long end = at;
    if (end > 0) {
        if (fseek(fp, end - 1, SEEK_SET) == 0 && getc(fp) == '\n') end--;
    }
    while (end > 0) {
        long from = end > (long)sizeof buf ? end - (long)sizeof buf : 0;
        size_t n = (size_t)(end - from);
        if (fseek(fp, from, SEEK_SET) != 0 || fread(buf, 1, n, fp) != n) return -1;
        for (long i = (long)n - 1; i >= 0; i--)
            if (buf[i] == '\n') return from + i + 1;
        end = from;
    }
    return 0;
}

/* the start of the unformatted record before byte 'at': its trailing length tells */
static long record_start(FILE *fp, long at)
{
    int32_t m;
    if (at < 8) return at == 0 ? 0 : -1;
    if (fseek(fp, at - 4, SEEK_SET) != 0 || fread(&m, 4, 1, fp) != 1) return -1;
    long start = at - 8 - (m < 0 ? -(long)m : (long)m);
    return start;
}

int bkspunit(int u)
{
    kv_unit *up = kv_begin(u);
    if (kv_stmt.failed || !up->fp || up->num >= KV_MAXUNITS) return up->uerr;
    if (up->direct) {
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Cannot BACKSPACE a file opened for DIRECT access");
        return up->uerr;
    }
    kv_unit_finish(up);
    fflush(up->fp);
    up->lastop = KV_OP_NONE;
    if (up->endfile) {
        up->endfile = 0;
        clearerr(up->fp);
        return 0;
    }
    long at = ftell(up->fp);
    if (at < 0) {
        kv_fail_errno(up, errno ? errno : ESPIPE, "Cannot BACKSPACE");
        return up->uerr;
    }
    long to = up->form == KV_FORM_UNF ? record_start(up->fp, at) : line_start(up->fp, at);
    if (to < 0 || fseek(up->fp, to, SEEK_SET) != 0) {
        kv_fail(up, KV_IOS_CORRUPT_FILE, "Cannot BACKSPACE: the file's records are damaged");
        return up->uerr;
    }
    clearerr(up->fp);
    if (up->recno > 0) up->recno--;
    return 0;
}

int endfil(int u)
{
    kv_unit *up = kv_begin(u);
    if (kv_stmt.failed || up->num >= KV_MAXUNITS) return up->uerr;
    if (!kv_unit_connect_default(up, 0)) return up->uerr;
    if (up->direct) {
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Cannot perform ENDFILE on a file opened for DIRECT access");
        return up->uerr;
    }
    kv_unit_finish(up);
    fflush(up->fp);
    if (!up->is_stream) {
        long at = ftell(up->fp);
        if (at >= 0 && ftruncate(fileno(up->fp), (off_t)at) != 0) errno = 0;
    }
    up->lastop = KV_OP_NONE;
    up->endfile = 1;
    return 0;
}

void kv_ureset(int u)
{
    kv_unit *up = kv_unit_at(u);
    up->input_pending = 0;  /* too late for the READ's trailing edits: the file is rewound */
    if (up->stmt != KV_ST_UWRITE) up->stmt = KV_ST_NONE;
    up = kv_begin(u);
    if (up->num >= KV_MAXUNITS && up->num != INTERNAL_UNIT) return;
    up->endfile = 0;
    up->lastop = KV_OP_NONE;
    up->recno = 0;
    up->rec_len = up->rec_pos = 0;
    up->unf_open = 0;
    up->stmt = KV_ST_NONE;
    up->uerr = 0;
    if (up->fp) clearerr(up->fp);
}
