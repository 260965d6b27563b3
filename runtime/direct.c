/* runtime/direct.c - direct-access transfers through the unit's record buffer.
 *
 * An unformatted WRITE packs its items into UBUF with sprtunf (the generated code keeps the
 * offset) and fseek_wrt writes the whole record of RECL bytes; a READ has fseek_rd fill the
 * buffer and sscanunf unpack it, continuing where it stopped when the type string starts
 * with "%+ ". Records are RECL bytes without markers, as gfortran writes them.
 */
#include <errno.h>
#include <string.h>

#include "iounit.h"

static Int_4 last_written, last_read;

Int_4 len_unfdprt(void) { return last_written; }
Int_4 len_unfdscan(void) { return last_read; }

/* The direct-access unit of a stream; a dummy stream stands for the unit URECL last named. */
static kv_unit *direct_unit(FILE *fp)
{
    kv_unit *up = kv_unit_of_stream(fp);
    if (!up) up = kv_unit_at(kv_last_recl_unit());
    return up;
}

static int direct_ok(kv_unit *up, Int_4 pos, Int_4 recl)
{
    if (kv_stmt.failed) return 0;
    if (!up->fp || !up->direct)
        return kv_fail(up, KV_IOS_OPTION_CONFLICT,
                       "Direct access data transfer to a unit not opened for DIRECT access"), 0;
    if (pos < 0) return kv_fail(up, KV_IOS_BAD_OPTION, "Record number is not positive"), 0;
    if (recl != up->recl) return kv_fail(up, KV_IOS_BAD_OPTION, "Record length does not match RECL"), 0;
    return 1;
}

Int_4 sprtunf(char *buf, const char *types, ...)
{
    kv_unit *up;
    int room = kv_ubuf_room(buf, &up);
    if (up && buf == up->ubuf) {  /* the first call of the WRITE */
        kv_begin(up->num);
        up->stmt = KV_ST_UWRITE;
    }
    if (!up || kv_stmt.failed) return 0;
    va_list ap;
    va_start(ap, types);
    Int_4 n = 0;
    kv_tconv tc;
    const char *p = types ? types : "";
    while (kv_tnext(&p, &tc)) {
        if (tc.cont) continue;
        unsigned char v[16];
        const char *blk;
        size_t nblk;
        int k = kv_unf_value(&tc, &ap, v, &blk, &nblk);
        if (k == 0) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an unformatted list", tc.let);
            break;
        }
        size_t len = k < 0 ? nblk : (size_t)k;
        if (room >= 0 && (Int_4)len > room - n) {
            kv_fail(up, KV_IOS_DIRECT_EOR, "Write exceeds length of DIRECT access record");
            break;
        }
        memcpy(buf + n, k < 0 ? (const void *)blk : (const void *)v, len);
        n += (Int_4)len;
    }
    va_end(ap);
    return n;
}

int kv_direct_put(kv_unit *up, long rec, const char *buf)
{
    kv_unit_direction(up, KV_OP_WRITE);
    up->recno = rec;
    errno = 0;
    if (fseek(up->fp, (rec - 1) * up->recl, SEEK_SET) != 0 ||
        fwrite(buf, 1, (size_t)up->recl, up->fp) != (size_t)up->recl) {
        kv_fail_errno(up, errno ? errno : EIO, "Cannot write a direct access record");
        return 0;
    }
    return 1;
}

int fseek_wrt(FILE *fp, Int_4 pos, Int_4 recl, const char *buf)
{
    kv_unit *up = direct_unit(fp);
    if (up->dwrite_pending) {  /* the last record of a formatted WRITE: a '/' may have moved it */
        up->dwrite_pending = 0;
        if (kv_stmt.failed) return up->uerr;
        pos = (up->drec - 1) * up->recl;
    } else if (up->stmt != KV_ST_UWRITE) {
        kv_begin(up->num);
    }
    up->stmt = KV_ST_NONE;
    if (!direct_ok(up, pos, recl)) return up->uerr;
    if (up->readonly) {
        kv_fail(up, KV_IOS_BAD_ACTION, "Cannot write to file opened for READ");
        return up->uerr;
    }
    if (up->form == KV_FORM_NONE) up->form = KV_FORM_UNF;
    if (!kv_direct_put(up, pos / recl + 1, buf)) return up->uerr;
    last_written = recl;
    if (buf == up->ubuf) memset(up->ubuf, up->form == KV_FORM_FMT ? ' ' : 0, (size_t)recl);
    if (up->assocvar) *up->assocvar = pos / recl + 2;
    return 0;
}

int fseek_rd(FILE *fp, Int_4 pos, Int_4 recl, char *buf)
{
    kv_unit *up = kv_unit_of_stream(fp) ? kv_begin_stream(fp) : kv_begin(kv_last_recl_unit());
    if (!direct_ok(up, pos, recl)) return up->uerr;
    kv_unit_direction(up, KV_OP_READ);
    up->recno = pos / recl + 1;
    if (fseek(up->fp, pos, SEEK_SET) != 0 || fread(buf, 1, (size_t)recl, up->fp) != (size_t)recl) {
        clearerr(up->fp);
        kv_fail(up, KV_IOS_BAD_OPTION, "Non-existing record number");
        return up->uerr;
    }
    last_read = recl;
    up->ubuf_pos = 0;
    if (up->assocvar) *up->assocvar = pos / recl + 2;
    return 0;
}

Int_4 sscanunf(const char *buf, const char *types, ...)
{
    kv_unit *up;
    int room = kv_ubuf_room(buf, &up);
    if (!up || kv_stmt.failed || kv_stmt.up != up) return 0;
    int cont = types && strncmp(types, "%+", 2) == 0;
    size_t at = cont ? up->ubuf_pos : (size_t)(buf - up->ubuf);
    va_list ap;
    va_start(ap, types);
    kv_tconv tc;
    const char *p = types ? types : "";
    while (!kv_stmt.failed && kv_tnext(&p, &tc)) {
        if (tc.cont) continue;
        char *dst;
        size_t n;
        int kind;
        if (kv_unf_target(&tc, &ap, &dst, &n, &kind) < 0) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an unformatted list", tc.let);
            break;
        }
        if (room >= 0 && at + n > (size_t)up->recl) {
            kv_fail(up, KV_IOS_SHORT_RECORD, "I/O past end of record on unformatted file");
            break;
        }
        kv_unf_store(dst, up->ubuf + at, n, kind);
        at += n;
    }
    va_end(ap);
    up->ubuf_pos = at;
    return (Int_4)at;
}
