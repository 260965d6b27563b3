/* runtime/kvrt.h - KORVA run-time library: the types and entry points generated C uses.
 *
 * Every translated file includes this header. It pulls in every declaration of the library
 * itself, because some names are used before a translated file includes kvio.h. Only C
 * standard headers are included, so that FORTRAN names such as sleep or optarg stay free.
 * The generated C assumes 32-bit int and long (INTEGER*4 is long).
 */
#ifndef KVRT_H
#define KVRT_H

#include <stddef.h>

/* FORTRAN data types. */
typedef char LOGICAL8;               /* LOGICAL*1 */
typedef short LOGICAL16;             /* LOGICAL*2 */
typedef long LOGICAL32;              /* LOGICAL*4 */
typedef long long LOGICAL64;         /* LOGICAL*8 */
typedef signed char byte;            /* INTEGER*1 */
typedef long long dbl_long;          /* INTEGER*8 */
typedef long double longdbl;         /* REAL*16 */
typedef short Int_2;                 /* INTEGER*2 with -C=i */
typedef long Int_4;                  /* INTEGER*4 with -C=i */
typedef char *STRING;                /* NUL-terminated CHARACTER argument */

/* Descriptors of allocatable and pointer arrays: the data and its bounds. */
#define KV_MAXDIM 7
#define KV_DESCRIPTOR(name, type) \
    typedef struct { type *p; long ndim; long lb[KV_MAXDIM], ub[KV_MAXDIM]; } name
KV_DESCRIPTOR(charptra, char);
KV_DESCRIPTOR(log8ptra, LOGICAL8);
KV_DESCRIPTOR(log16ptra, LOGICAL16);
KV_DESCRIPTOR(log32ptra, LOGICAL32);
KV_DESCRIPTOR(log64ptra, LOGICAL64);
KV_DESCRIPTOR(byteptra, byte);
KV_DESCRIPTOR(shortptra, short);
KV_DESCRIPTOR(longptra, long);
KV_DESCRIPTOR(dbl_longptra, dbl_long);
KV_DESCRIPTOR(floatptra, float);
KV_DESCRIPTOR(dblptra, double);
KV_DESCRIPTOR(longdblptra, longdbl);

/* VAX %DESCR descriptor. */
typedef struct { unsigned short len; unsigned char dtype, dclass; char *addr; } vaxdescr;

/* CHARACTER storage whose length is not known where it is declared: the value of an
 * assumed-length CHARACTER function, and any other assumed-length name. */
#define CHRFUNC_SIZ 1024
#define CHRFUNC_LEN (CHRFUNC_SIZ - 1)
#define UNKNOWN_CHARSIZ 1024
#define UNKNOWN_CHARLEN (UNKNOWN_CHARSIZ - 1)

/* -STR=i: a CHARACTER variable starts as a NUL-terminated string of blanks. */
void strini(char *s, int len);

/* VAX GLOBALREF names are ordinary external references here. */
#define globalref extern

/* Literal lines of the source are passed through after this macro. */
#define LIT_LINE

/* Program start and end. */
void f77ini(int argc, char *argv[]);
void clos_units(void);
int kv_argc(void);
char **kv_argv(void);

#include "complx.h"
#include "kvio.h"
#include "unfio.h"

#endif
