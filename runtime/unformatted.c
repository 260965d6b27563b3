/* runtime/unformatted.c - unformatted sequential records: fprtunf, fscanunf.
 *
 * A record is its length as a 4-byte integer, the data, and the length again, as gfortran
 * writes them, so files pass between the two; lengths above 2**31-1 are split into
 * subrecords whose leading length is negative when another one follows. Items are packed
 * without gaps: integers and logicals of 1, 2, 4 or 8 bytes, reals of 4, 8 or 16.
 */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

typedef struct { float r, i; } cplx8;
typedef struct { double r, i; } cplx16;

static Int_4 last_written, last_read;

Int_4 len_unfprt(void) { return last_written; }
Int_4 len_unfscan(void) { return last_read; }

/* ---- Packing and unpacking, shared with direct access --------------------------------------- */

/* The bytes of one output conversion into out (at most 16), or -1 for a %& block (*blk, *nblk). */
int kv_unf_value(const kv_tconv *c, va_list *ap, unsigned char *out, const char **blk, size_t *nblk)
{
    const char *l = c->let;
    if (!strcmp(l, "&")) {
        *nblk = va_arg(*ap, size_t);
        *blk = va_arg(*ap, const char *);
        return -1;
    }
    if (!strcmp(l, "c")) { out[0] = (unsigned char)va_arg(*ap, int); return 1; }
    if (!strcmp(l, "hi")) { int16_t v = (int16_t)va_arg(*ap, int); memcpy(out, &v, 2); return 2; }
    if (!strcmp(l, "li")) { int32_t v = (int32_t)va_arg(*ap, Int_4); memcpy(out, &v, 4); return 4; }
    if (!strcmp(l, "Li")) { int64_t v = va_arg(*ap, long long); memcpy(out, &v, 8); return 8; }
    if (!strcmp(l, "f")) { float v = (float)va_arg(*ap, double); memcpy(out, &v, 4); return 4; }
    if (!strcmp(l, "lf")) { double v = va_arg(*ap, double); memcpy(out, &v, 8); return 8; }
    if (!strcmp(l, "Lf")) {
        long double v = va_arg(*ap, long double);
        memset(out, 0, 16);
        memcpy(out, &v, sizeof v < 16 ? sizeof v : 16);
        return 16;
    }
    if (!strcmp(l, "z")) { cplx8 v = va_arg(*ap, cplx8); memcpy(out, &v, 8); return 8; }
    if (!strcmp(l, "lz")) { cplx16 v = va_arg(*ap, cplx16); memcpy(out, &v, 16); return 16; }
    return 0;
}

/* Where one input conversion goes and how many bytes of the record it takes (-1: unknown). */
int kv_unf_target(const kv_tconv *c, va_list *ap, char **dst, size_t *n, int *kind)
{
    static const struct { const char *let; int bytes; } sizes[] = {
        {"c", 1}, {"hi", 2}, {"li", 4}, {"Li", 8}, {"f", 4}, {"lf", 8}, {"Lf", 16}, {"z", 8}, {"lz", 16},
    };
    *kind = 0;
    if (!strcmp(c->let, "&")) {
        *n = va_arg(*ap, size_t);
        *dst = va_arg(*ap, char *);
        return 0;
    }
    if (!strcmp(c->let, "S")) {  /* NUL-terminated CHARACTER: n characters and their NUL */
        *n = va_arg(*ap, size_t);
        *dst = va_arg(*ap, char *);
        if (*dst) (*dst)[*n] = '\0';
        return 0;
    }
    for (size_t i = 0; i < sizeof sizes / sizeof *sizes; i++)
        if (!strcmp(c->let, sizes[i].let)) {
            *dst = va_arg(*ap, char *);
            *n = (size_t)sizes[i].bytes;
            *kind = !strcmp(c->let, "li") ? 4 : !strcmp(c->let, "Lf") ? 16 : 0;
            return 0;
        }
    return -1;
}

/* Stores n record bytes into an item: a 4-byte integer widens to the host's Int_4, a 16-byte
 * real fills the host's long double. */
void kv_unf_store(char *dst, const char *src, size_t n, int kind)
{
    if (kind == 4) {
        int32_t v;
        memcpy(&v, src, 4);
        *(Int_4 *)dst = v;
    } else if (kind == 16) {
        memcpy(dst, src, sizeof(long double) < 16 ? sizeof(long double) : 16);
    } else {
        memcpy(dst, src, n);
    }
}

/* ---- Writing ------------------------------------------------------------------------------------------ */

static void put_bytes(kv_unit *up, const void *p, size_t n)
{
    kv_rec_reserve(up, up->rec_len + n);
    memcpy(up->rec + up->rec_len, p, n);
    up->rec_len += n;
}

static void put_marker(FILE *fp, int32_t m) { fwrite(&m, 4, 1, fp); }

/* the record collected in rec, with its length before and after */
void kv_unf_flush(kv_unit *up)
{
    size_t left = up->rec_len, at = 0;
    up->unf_open = 0;
    up->stmt = KV_ST_NONE;
    last_written = (Int_4)left;
    errno = 0;
    do {
        size_t part = left > INT32_MAX ? INT32_MAX : left;
        int32_t m = (int32_t)part;
        put_marker(up->fp, left > part ? -m : m);
        fwrite(up->rec + at, 1, part, up->fp);
        put_marker(up->fp, at > 0 ? -m : m);
        at += part;
        left -= part;
    } while (left > 0);
    up->recno++;
    if (ferror(up->fp)) kv_fail_errno(up, errno ? errno : EIO, "Cannot write");
    up->rec_len = 0;
}

static int unf_writable(kv_unit *up)
{
    if (kv_stmt.failed) return 0;
    if (!up->fp) return kv_fail(up, KV_IOS_BAD_UNIT, "Unit is not connected for writing"), 0;
    if (up->form == KV_FORM_FMT)
        return kv_fail(up, KV_IOS_OPTION_CONFLICT, "Missing format for FORMATTED data transfer"), 0;
    if (up->direct)
        return kv_fail(up, KV_IOS_OPTION_CONFLICT, "Sequential I/O on a DIRECT access unit"), 0;
    if (up->readonly) return kv_fail(up, KV_IOS_BAD_ACTION, "Cannot write to file opened for READ"), 0;
    up->form = KV_FORM_UNF;
    up->endfile = 0;
    kv_unit_direction(up, KV_OP_WRITE);
    return 1;
}

int fprtunf(FILE *fp, const char *types, ...)
{
    kv_unit *up = kv_unit_of_stream(fp);
    int cont = up && up->unf_open;
    up = cont ? kv_cont_stream(fp) : kv_begin_stream(fp);
    if (!cont) {
        up->rec_len = 0;
        if (!unf_writable(up)) return up->uerr;
        up->stmt = KV_ST_UWRITE;
    }
    if (kv_stmt.failed) return up->uerr;
    va_list ap;
    va_start(ap, types);
    kv_tconv tc;
    const char *p = types ? types : "";
    int more = 0;
    while (kv_tnext(&p, &tc)) {
        if (tc.cont) {
            more = 1;
            continue;
        }
        unsigned char v[16];
        const char *blk;
        size_t nblk;
        int n = kv_unf_value(&tc, &ap, v, &blk, &nblk);
        if (n < 0) put_bytes(up, blk, nblk);
        else if (n > 0) put_bytes(up, v, (size_t)n);
        else {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an unformatted list", tc.let);
            break;
        }
    }
    va_end(ap);
    up->unf_open = more;
    if (!more && !kv_stmt.failed) kv_unf_flush(up);
    if (kv_stmt.failed) up->unf_open = 0, up->stmt = KV_ST_NONE;
    return up->uerr;
}

/* ---- Reading ------------------------------------------------------------------------------------------ */

/* The next record into rec. 0 at the end of the file. */
static int get_record(kv_unit *up)
{
    int32_t m, tail;
    size_t got = 0;
    up->rec_len = up->rec_pos = 0;
    for (;;) {
        size_t r = fread(&m, 1, 4, up->fp);
        if (r == 0 && got == 0 && up->rec_len == 0) return 0;
        if (r != 4) break;
        size_t part = (size_t)(m < 0 ? -(int64_t)m : m), left = part;
        while (left > 0) {  /* in pieces: a corrupt length must not claim memory the file lacks */
            size_t piece = left < 65536 ? left : 65536;
            kv_rec_reserve(up, up->rec_len + piece + 1);
            if (fread(up->rec + up->rec_len, 1, piece, up->fp) != piece) break;
            up->rec_len += piece;
            left -= piece;
        }
        if (left > 0 || fread(&tail, 1, 4, up->fp) != 4) break;
        if ((size_t)(tail < 0 ? -(int64_t)tail : tail) != part) break;
        got++;
        if (m >= 0) {
            up->recno++;
            last_read = (Int_4)up->rec_len;
            return 1;
        }
    }
    clearerr(up->fp);
    kv_fail(up, KV_IOS_CORRUPT_FILE, "Unformatted file structure has been corrupted");
    return -1;
}

static int unf_readable(kv_unit *up)
{
    if (kv_stmt.failed) return 0;
    if (!up->fp) return kv_fail(up, KV_IOS_BAD_UNIT, "Unit is not connected for reading"), 0;
    if (up->form == KV_FORM_FMT)
        return kv_fail(up, KV_IOS_OPTION_CONFLICT, "Missing format for FORMATTED data transfer"), 0;
    if (up->direct)
        return kv_fail(up, KV_IOS_OPTION_CONFLICT, "Sequential I/O on a DIRECT access unit"), 0;
    if (up->endfile)
        return kv_fail(up, KV_IOS_ENDFILE, "Read past ENDFILE record"), 0;
    up->form = KV_FORM_UNF;
    kv_unit_direction(up, KV_OP_READ);
    return 1;
}

/* Unpacks items from rec[rec_pos..rec_len) (shared with sscanunf through the unit). */
void kv_unf_unpack(kv_unit *up, const char *types, va_list *ap)
{
    kv_tconv tc;
    const char *p = types ? types : "";
    while (!kv_stmt.failed && kv_tnext(&p, &tc)) {
        if (tc.cont) continue;
        char *dst;
        size_t n;
        int kind;
        if (kv_unf_target(&tc, ap, &dst, &n, &kind) < 0) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an unformatted list", tc.let);
            return;
        }
        if (up->rec_pos + n > up->rec_len) {
            kv_fail(up, KV_IOS_SHORT_RECORD, "I/O past end of record on unformatted file");
            return;
        }
        kv_unf_store(dst, up->rec + up->rec_pos, n, kind);
        up->rec_pos += n;
    }
}

int fscanunf(FILE *fp, const char *types, ...)
{
    int cont = types && strncmp(types, "%+", 2) == 0;
    kv_unit *up = cont ? kv_cont_stream(fp) : kv_begin_stream(fp);
    if (!cont) {
        up->stmt = KV_ST_NONE;
        if (!unf_readable(up)) return up->uerr;
        int r = get_record(up);
        if (r == 0) {
            up->endfile = 1;
            kv_fail(up, KV_IOS_END, "End of file");
        }
        if (r <= 0) return up->uerr;
        up->stmt = KV_ST_UREAD;
    }
    if (kv_stmt.failed || up->stmt != KV_ST_UREAD) return up->uerr;
    va_list ap;
    va_start(ap, types);
    kv_unf_unpack(up, types, &ap);
    va_end(ap);
    return up->uerr;
}
