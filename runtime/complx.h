/* runtime/complx.h - COMPLEX and DOUBLE COMPLEX values. */
#ifndef KV_COMPLX_H
#define KV_COMPLX_H

typedef struct { float r, i; } complexf;    /* COMPLEX*8 */
typedef struct { double r, i; } complex;    /* COMPLEX*16 */

KV_DESCRIPTOR(cmplxfptra, complexf);
KV_DESCRIPTOR(cmplxptra, complex);

#endif
