/* runtime/vaxdescr.c - VAX %DESCR descriptors (DESCRA, DESCRC, DESCRS and the scalar forms). */
#include "kvrt.h"

vaxdescr *kv_descr(vaxdescr *d, const void *addr, Int_4 len, int dtype, int dclass) {
    d->len = (unsigned short)len;
    d->dtype = (unsigned char)dtype;
    d->dclass = (unsigned char)dclass;
    d->addr = (char *)addr;
    return d;
}

vaxdescr *kv_descrs(vaxdescr *d, const char *s) {
    return kv_descr(d, s, (Int_4)strlen(s), KV_DT_T, KV_CLASS_S);
}
