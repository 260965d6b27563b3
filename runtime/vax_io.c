/* runtime/vax_io.c - VAX I/O extensions: OPEN with SHARED or USEROPEN, and the indexed and
 * relative file statements, which this library does not support: they report an I/O error
 * (IOSTAT 5002) instead of leaving the program unlinked. UNLOCK has nothing to release. */
#include "iounit.h"

/* SHARED needs no action here; a USEROPEN routine expects the VMS record services, so the
 * file is opened as usual without it. */
int vopen_unit(int u, const char *file, const char *status, const char *form, const char *access,
               Int_4 recl, int share, int (*useropen)(void))
{
    (void)share, (void)useropen;
    return open_unit(u, file, status, form, access, recl);
}

static int unsupported(kv_unit *up, const char *what)
{
    kv_fail(up, KV_IOS_BAD_OPTION, "%s is not supported", what);
    return up->uerr;
}

#define KEYED "Indexed (keyed) file access"

int ndxopen_unit(int u, const char *file, const char *status, const char *form,
                 const char *access, Int_4 recl, int share, int (*useropen)(void), Int_4 kstart,
                 Int_4 kend, int dir)
{
    (void)file, (void)status, (void)form, (void)access, (void)recl, (void)share, (void)useropen;
    (void)kstart, (void)kend, (void)dir;
    return unsupported(kv_begin(u), KEYED);
}

int indxopen_unit(int u, const char *file, const char *status, const char *form,
                  const char *access, Int_4 recl, int share, int (*useropen)(void), Int_4 kstart,
                  Int_4 kend, int dir)
{
    return ndxopen_unit(u, file, status, form, access, recl, share, useropen, kstart, kend, dir);
}

void altkey(int u, Int_4 kstart, Int_4 kend, int dir) { (void)u, (void)kstart, (void)kend, (void)dir; }
void ialtkey(int u, Int_4 kstart, Int_4 kend, int dir) { (void)u, (void)kstart, (void)kend, (void)dir; }

int ndxreadf(int u, int keyop, const char *key, const char *fmt, const char *types, ...)
{
    (void)keyop, (void)key, (void)fmt, (void)types;
    return unsupported(kv_begin(u), KEYED);
}

int indxreadf(int u, int keyop, Int_4 key, const char *fmt, const char *types, ...)
{
    (void)keyop, (void)key, (void)fmt, (void)types;
    return unsupported(kv_begin(u), KEYED);
}

int ndxfscanunf(FILE *fp, int keyop, const char *key, const char *types, ...)
{
    (void)keyop, (void)key, (void)types;
    return unsupported(kv_begin_stream(fp), KEYED);
}

int indxfscanunf(FILE *fp, int keyop, Int_4 key, const char *types, ...)
{
    (void)keyop, (void)key, (void)types;
    return unsupported(kv_begin_stream(fp), KEYED);
}

int rewritef(int u, const char *fmt, const char *types, ...)
{
    (void)fmt, (void)types;
    return unsupported(kv_begin(u), "REWRITE");
}

int reprtunf(FILE *fp, const char *types, ...)
{
    (void)types;
    return unsupported(kv_begin_stream(fp), "REWRITE");
}

int rel_delete(int u, Int_4 rec)
{
    (void)rec;
    return unsupported(kv_begin(u), "DELETE of a relative file record");
}

int ndx_delete(int u) { return unsupported(kv_begin(u), "DELETE of an indexed file record"); }

int rec_unlock(int u)
{
    kv_begin(u);
    return 0;
}
