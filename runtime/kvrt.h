/* runtime/kvrt.h - KORVA run-time library: the types and entry points generated C uses.
 *
 * Every translated file includes this header. It pulls in every declaration of the library
 * itself, because some names are used before a translated file includes kvio.h. Only C
 * standard headers are included, so that FORTRAN names such as sleep or optarg stay free.
 * INTEGER*4 and LOGICAL*4 are Int_4 and LOGICAL32: 32 bits on every target (long on a 32-bit
 * one, where the C korv writes without -C=6 names INTEGER*4 long; int on a 64-bit one).
 *
 * FORTRAN PARAMETERs and statement functions become upper-case C macros, so the bodies of the
 * macros below name only private (kv_) identifiers and C keywords.
 *
 * Contents: 1 types, 2 expression and control helpers, 3 CHARACTER, 4 allocation and other
 * names, 5 program start and end; then the intrinsic functions (kvintrin.h), COMPLEX
 * (complx.h) and input/output (kvio.h, unfio.h).
 */
#ifndef KVRT_H
#define KVRT_H

#include <stddef.h>
#include <string.h> /* before strlcpy is renamed below */

/* The GNU modes predefine these old system names; FORTRAN programs use them as variables. */
#undef linux
#undef unix
#undef i386

/* ---- 1. Types ---------------------------------------------------------------------------- */

#if defined(__LP64__) || defined(_WIN64)
typedef int Int_4; /* INTEGER*4 */
#else
typedef long Int_4;
#endif
typedef char LOGICAL8;       /* LOGICAL*1 */
typedef short LOGICAL16;     /* LOGICAL*2 */
typedef Int_4 LOGICAL32;     /* LOGICAL*4 */
typedef long long LOGICAL64; /* LOGICAL*8 */
typedef signed char byte;    /* INTEGER*1 */
typedef long long dbl_long;  /* INTEGER*8 */
typedef long double longdbl; /* REAL*16 */
typedef short Int_2;         /* INTEGER*2 with -C=i */
typedef char *STRING;        /* NUL-terminated CHARACTER argument or function value */
typedef void *structp;       /* a RECORD in prototypes */

/* Parameter words of prototype files. */
#define CHAR_INT char *, int        /* CHARACTER: address and length */
#define CHAR_UNSGN char *, unsigned /* the same with an unsigned length */
#define ALTRETN short *             /* the alternate-return index */
#define GLOBALREF unsigned long     /* a VAX GLOBALREF argument */

/* Descriptors of allocatable and pointer arrays: the data and the bounds of up to seven
 * dimensions, plus one pair for the element length of a CHARACTER array. */
#define KV_DESCRIPTOR(name, type)                                                                  \
    typedef struct {                                                                               \
        type *p;                                                                                   \
        Int_4 l0, u0, l1, u1, l2, u2, l3, u3, l4, u4, l5, u5, l6, u6, l7, u7;                      \
    } name
KV_DESCRIPTOR(charptra, char);
KV_DESCRIPTOR(log8ptra, LOGICAL8);
KV_DESCRIPTOR(log16ptra, LOGICAL16);
KV_DESCRIPTOR(log32ptra, LOGICAL32);
KV_DESCRIPTOR(log64ptra, LOGICAL64);
KV_DESCRIPTOR(byteptra, byte);
KV_DESCRIPTOR(shortptra, short);
KV_DESCRIPTOR(longptra, Int_4);
KV_DESCRIPTOR(dbl_longptra, dbl_long);
KV_DESCRIPTOR(floatptra, float);
KV_DESCRIPTOR(dblptra, double);
KV_DESCRIPTOR(longdblptra, longdbl);

/* VAX %DESCR descriptor: length, data type, class, address. */
typedef struct {
    unsigned short len;
    unsigned char dtype, dclass;
    char *addr;
} vaxdescr;

/* ---- 2. Expression and control helpers --------------------------------------------------- */

#define TRUE 1
#define FALSE 0
#define IS_TRUE(x) ((x) != 0)
#define _NUL_ ((void *)0)                       /* an empty actual argument */
#define ADR(tmp, expr) ((tmp) = (expr), &(tmp)) /* address of an expression's value */
/* Clean C: a routine whose calls no single prototype takes is called through the generic
 * function pointer this returns, cast to each call's own type. */
static inline void (*kv_proc(void (*p)(void)))(void) { return p; }
#define SQ(x) ((x) * (x))
#define CUBE(x) ((x) * (x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b)) /* constant operands only */
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define LIT_LINE         /* in front of literal C lines */
#define globalref extern /* VAX C storage class */
#ifndef EXTERN
#define EXTERN extern
#endif

/* Arithmetic IF: -1, 0 or 1 by the sign of an integer, REAL*4, or REAL*8/REAL*16 value; a NaN
 * counts as positive. */
#define IARITHIF(e) kv_iarithif(e)
#define SARITHIF(e) kv_sarithif(e)
#define ARITHIF(e) kv_arithif(e)
int kv_iarithif(dbl_long e);
int kv_sarithif(double e);
int kv_arithif(longdbl e);

/* An assigned GO TO whose variable holds none of its labels: the program stops. */
void f_badgoto(Int_4 value);

/* DO trip count MAX(INT((limit - start + incr) / incr), 0), worked out in the arithmetic of
 * the loop variable v (which holds start; a real loop counts INT((limit - start) / incr) + 1, as
 * gfortran does); every argument is evaluated once. */
/* clang-format off */
#define DOCNT(v, l, d) \
    _Generic((v), float: kv_docntf, double: kv_docntd, longdbl: kv_docntq, default: kv_docnti)( \
        (v), (l), (d))
/* clang-format on */
/* The integer count is inline, so that a constant increment folds: (limit - start) / incr + 1
 * when the loop runs, in unsigned arithmetic, which cannot overflow for any INTEGER*8 operands;
 * a zero increment runs no trip, and a count beyond INTEGER*4 stops at its largest value. */
static inline Int_4 kv_docnti(dbl_long start, dbl_long limit, dbl_long incr) {
    unsigned long long span, step, n;
    if (incr > 0 && limit >= start) {
        span = (unsigned long long)limit - (unsigned long long)start;
        step = (unsigned long long)incr;
    } else if (incr < 0 && limit <= start) {
        span = (unsigned long long)start - (unsigned long long)limit;
        step = 0ULL - (unsigned long long)incr;
    } else {
        return 0;
    }
    n = span / step + 1;
    return n > 2147483647ULL ? 2147483647 : (Int_4)n;
}
Int_4 kv_docntf(float start, float limit, float incr);
Int_4 kv_docntd(double start, double limit, double incr);
Int_4 kv_docntq(longdbl start, longdbl limit, longdbl incr);

/* The next value of a run-length DATA table { long rc; T ini; } tbl[], the current entry being
 * tbl[_r]; the one-time initialisation it serves runs once, so the counts are used up. */
#define RC_INI(tbl) ((tbl)[_r].rc-- > 0 ? (tbl)[_r].ini : ((tbl)[++_r].rc--, (tbl)[_r].ini))

/* Integer and real powers (powers.h): 0**0 is 1; a negative exponent gives 1/x**n for a real
 * base and the integer quotient for an integer base. ipow takes INTEGER*8 operands when either
 * is one; powi keeps the precision of its real base. */
/* clang-format off */
#define ipow(b, e) _Generic((b) + (e), dbl_long: kv_ipow8, default: kv_ipow)((b), (e))
#define powi(x, n) _Generic((x), float: kv_powif, longdbl: kv_powiq, default: kv_powid)((x), (n))
/* clang-format on */
#include "powers.h"

/* Harris .SHIFT. and .ROTAT.: logical shift and rotation of 32 bits, left for n > 0. */
Int_4 h7_shift(Int_4 v, Int_4 n);
Int_4 h7_rotat(Int_4 v, Int_4 n);

/* ---- 3. CHARACTER ------------------------------------------------------------------------ */

/* Lengths of CHARACTER*(*) function values and of other names of unknown length. */
#define CHRFUNC_SIZ 1024
#define CHRFUNC_LEN (CHRFUNC_SIZ - 1)
#define UNKNOWN_CHARSIZ 1024
#define UNKNOWN_CHARLEN (UNKNOWN_CHARSIZ - 1)

/* Operands as NUL-terminated strings. ntS, STR1, itochr and sitochr return library storage
 * that lives while the statement using it runs (a ring of KV_RING_SLOTS buffers). */
#define KV_RING_SLOTS 256
char *nSTR(char *tmp, const void *src, Int_4 n); /* n characters into tmp, NUL at tmp[n] */
char *ntS(const void *src, Int_4 n);             /* a copy of n bytes */
char *ntSpad(const char *src, Int_4 n);          /* a string as n characters, blank-padded */
char *STR1(char *tmp, int ch);                  /* a one-character string */
char *itochr(Int_4 code);                        /* CHAR */
char *sitochr(short code);

/* Pool of growable character temporaries of a routine: CHRTMP _c[NCHRTMPS]. */
typedef struct {
    char *p;
    size_t cap;
} CHRTMP;
void ini_chrtmp(CHRTMP *pool, int n);
void rel_chrtmp(CHRTMP *pool, int n);

/* Concatenation of NUL-terminated operands ending with NULL: into a pool element (returns its
 * text), or into a target of n characters, blank-padded or truncated, fixed-length (fcpyncat,
 * no NUL) or NUL-terminated (vcpyncat). Operands may overlap the target. */
char *f_concat(CHRTMP *t, ...);
char *fcpyncat(char *dst, int n, ...);
char *vcpyncat(char *dst, int n, ...);

/* Assignment, truncating or blank-padding to the target's length; overlap-safe. */
#define strlcpy kv_strlcpy
char *f_strncpy(char *dst, const char *src, int n);  /* NUL-terminated target, NUL at n */
char *kv_strlcpy(char *dst, const char *src, int n); /* the same: n characters, NUL at n */
char *fchrlcpy(char *dst, int dlen, const char *src, int slen); /* fixed to fixed */
void kv_store_text(char *dst, int dlen, const char *text); /* NUL-terminated to fixed; dst may be null */
char *fchrncpy(char *dst, int n, const char *src);              /* into n fixed characters */
char *f_subscpy(char *s, int first0, int last0, int slen, const char *src); /* S(i:j) = src */
void strini(char *s, int len); /* len blanks, NUL at len */

/* Comparison with the shorter operand blank-extended, in ASCII order: <0, 0 or >0. */
int f_strcmp(const char *a, const char *b);

/* ---- 4. Allocation and other names ------------------------------------------------------- */

#define ALLOCATED(d) ((Int_4)((d).p != 0))
#define ASSOCIATED(...) KV_ASSOC_PICK(__VA_ARGS__, KV_ASSOC2, KV_ASSOC1)(__VA_ARGS__)
#define KV_ASSOC_PICK(a, b, f, ...) f
#define KV_ASSOC1(d) ((Int_4)((d).p != 0))
#define KV_ASSOC2(d, t) ((Int_4)((d).p != 0 && (void *)(d).p == (void *)(t)))
void memerr(const char *msg);               /* report a failed allocation and stop */
void *gextini(const char *name, Int_4 size); /* storage of a named external block */

/* VAX %DESCR: fill descriptor d and yield its address. Data types and classes are VAX's. */
enum {
    KV_DT_U = 0,
    KV_DT_B = 6,
    KV_DT_L = 8,
    KV_DT_F = 10,
    KV_DT_D = 11,
    KV_DT_Z = 12,
    KV_DT_T = 14,
    KV_DT_Q = 28,
    KV_CLASS_S = 1,
    KV_CLASS_A = 4
};
#define DTYPE_U KV_DT_U
#define DTYPE_L KV_DT_L
#define DTYPE_B KV_DT_B
#define DTYPE_F KV_DT_F
#define DTYPE_D KV_DT_D
#define DTYPE_Q KV_DT_Q
#define DTYPE_Z KV_DT_Z
#define DTYPE_T KV_DT_T
#define DESCRA(d, base, count, dtype) kv_descr(&(d), (base), (Int_4)(count), (dtype), KV_CLASS_A)
#define DESCRC(d, addr, len) kv_descr(&(d), (addr), (Int_4)(len), KV_DT_T, KV_CLASS_S)
#define DESCRS(d, cstr) kv_descrs(&(d), (cstr))
#define KV_DESCR1(d, p, t) kv_descr(&(d), (p), (Int_4)sizeof *(p), (t), KV_CLASS_S)
#define DESCRL(d, p) KV_DESCR1(d, p, KV_DT_L)
#define DESCRB(d, p) KV_DESCR1(d, p, KV_DT_B)
#define DESCRI(d, p) KV_DESCR1(d, p, KV_DT_L)
#define DESCRR(d, p) KV_DESCR1(d, p, KV_DT_F)
#define DESCRD(d, p) KV_DESCR1(d, p, KV_DT_D)
#define DESCRQ(d, p) KV_DESCR1(d, p, KV_DT_Q)
#define DESCRZ(d, p) KV_DESCR1(d, p, KV_DT_Z)
#define DESCRU(d, p) KV_DESCR1(d, p, KV_DT_U)
vaxdescr *kv_descr(vaxdescr *d, const void *addr, Int_4 len, int dtype, int dclass);
vaxdescr *kv_descrs(vaxdescr *d, const char *s);

/* ---- 5. Program start and end ------------------------------------------------------------ */

void f77ini(int argc, char *argv[]);
void clos_units(void);
void kv_stop(const char *text, Int_4 status);
void kv_pause(const char *text);
int kv_argc(void);
char **kv_argv(void);

#include "complx.h"
#include "kvintrin.h"
#include "kvio.h"
#include "unfio.h"

#endif
