/* runtime/internal.c - internal files: the begin calls of formatted internal READ and WRITE,
 * and lsprintf for list-directed WRITE to a fixed-length CHARACTER variable.
 *
 * An internal file is one record of len characters (a scalar variable or substring), or one
 * record per element of a CHARACTER array (the aseqbeg forms). WRITE fills each record it
 * writes, blank-padded, and never stores a NUL after it: the variable may be fixed-length.
 */
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

static void internal_write(char *buf, int len, int nrec, const char *fmt)
{
    kv_unit *up = kv_begin(INTERNAL_UNIT);
    up->ibuf = buf;
    up->ilen = len > 0 ? len : 0;
    up->inrec = nrec > 0 ? nrec : 0;
    up->ieof = 0;
    up->inext = 0;
    up->recno = 0;
    up->rec_limit = (size_t)up->ilen;
    if (!buf) kv_fail(up, KV_IOS_BAD_UNIT, "Internal file has no storage");
    kv_write_begin(up, fmt);
}

static void internal_read(const char *buf, int len, int nrec, const char *fmt)
{
    kv_unit *up = kv_begin(INTERNAL_UNIT);
    up->ibuf_in = buf ? buf : "";
    up->ilen = buf && len > 0 ? len : 0;
    up->inrec = buf && nrec > 0 ? nrec : 0;
    up->ieof = 0;
    up->inext = 0;
    up->recno = 0;
    kv_read_begin(up, fmt);
    if (up->stmt == KV_ST_FREAD && !kv_read_record(up)) {
        up->ieof = 1;
        kv_fail(up, KV_IOS_END, "End of file");
    }
}

void Iwrt_seqbeg(char *buf, int len, const char *fmt) { internal_write(buf, len, 1, fmt); }
void Ird_seqbeg(const char *buf, int len, const char *fmt) { internal_read(buf, len, 1, fmt); }
void Iwrt_aseqbeg(char *buf, int len, int nrec, const char *fmt) { internal_write(buf, len, nrec, fmt); }
void Ird_aseqbeg(const char *buf, int len, int nrec, const char *fmt) { internal_read(buf, len, nrec, fmt); }

/* A write into a file that the previous call began: the room left in it. */
static char *last_buf;
static int last_len;

int lsprintf(char *buf, int len, const char *fmt, ...)
{
    if (!buf) return 0;
    if (last_buf && buf > last_buf && buf <= last_buf + last_len) len = (int)(last_buf + last_len - buf);
    else {
        last_buf = buf;
        last_len = len;
    }
    if (len <= 0) return 0;
    va_list ap;
    va_start(ap, fmt);
    char small[512];
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    char *text = small;
    if (n >= (int)sizeof small) {
        text = malloc((size_t)n + 1);
        if (!text) return 0;
        va_start(ap, fmt);
        vsnprintf(text, (size_t)n + 1, fmt, ap);
        va_end(ap);
    }
    if (n < 0) n = 0;
    int put = n < len ? n : len;
    memcpy(buf, text, (size_t)put);
    memset(buf + put, ' ', (size_t)(len - put));
    if (text != small) free(text);
    return put;
}
