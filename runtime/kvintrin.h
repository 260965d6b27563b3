/* runtime/kvintrin.h - FORTRAN intrinsic functions that the generated C calls by name.
 *
 * Included by kvrt.h. Arguments come by value; REAL*4 arguments arrive as double and REAL
 * results are returned as double, except in the -CT=f forms (f suffix), which work in float.
 * The forms with a trailing _ are the intrinsics passed as actual arguments: they take their
 * arguments by address, as any FORTRAN function does. COMPLEX intrinsics are in complx.h.
 *
 * Contents: 1 end markers of argument lists, 2 REAL, 3 INTEGER*4, 4 INTEGER*2, 5 MAX and MIN,
 * 6 CHARACTER, 7 MIL-STD-1753 bit functions, 8 REAL*16, 9 intrinsics passed as arguments,
 * 10 numeric inquiry functions, 11 clocks and dates, 12 g77 functions and subroutines.
 */
#ifndef KVINTRIN_H
#define KVINTRIN_H

/* ---- 1. End markers of the lists of the v-forms (vmax( i1, i2, i3, IEND )) --------------- */

/* INTEGER lists end with two values, so a list item equal to the first ends nothing unless
 * the item after it equals the second; INTEGER*2 items arrive as int and cannot equal SEND;
 * REAL lists end with a NaN of a payload of the library's own, compared bit for bit. */
#define IEND (-2147483647L - 1), 0x4B56454EL
#define SEND 0x10000
#define FEND __builtin_nan("0x4B56454E")
#define KV_IEND_FIRST (-2147483647L - 1)
#define KV_IEND_SECOND 0x4B56454EL
#define KV_SEND 0x10000

/* ---- 2. REAL --------------------------------------------------------------------------- */

double fnint(double x);            /* ANINT: nearest whole number, halves away from zero */
double sign(double a, double b);   /* |a| with the sign of b, -0.0 counting as negative */
double posdif(double a, double b); /* DIM: a - b when positive, else 0 */
double dprod(double x, double y);  /* DPROD: double precision product */
float fnintf(float x);             /* the same in float (-CT=f) */
float signf(float a, float b);
float posdiff(float a, float b);
double dprodf(float x, float y);

/* ---- 3. INTEGER*4 ---------------------------------------------------------------------- */

Int_4 nint(double x); /* NINT: nearest integer, halves away from zero */
Int_4 nintf(float x);
Int_4 mod(Int_4 a, Int_4 b);     /* remainder, sign of a */
Int_4 isign(Int_4 a, Int_4 b);   /* |a| with the sign of b, b = 0 counting as positive */
Int_4 iposdif(Int_4 a, Int_4 b); /* IDIM */
dbl_long kv_mod8(dbl_long a, dbl_long b);
dbl_long kv_isign8(dbl_long a, dbl_long b);
dbl_long kv_iposdif8(dbl_long a, dbl_long b);

/* With -FX=8 the INTEGER rows take INTEGER*8 operands under the same names: an INTEGER*8
 * operand selects the INTEGER*8 form. */
/* clang-format off */
#define KV_INT8_FORM(f8, f4, a, b) _Generic((a) + (b), dbl_long: f8, default: f4)((a), (b))
/* clang-format on */
/* MOD is inline, so that a constant divisor becomes the machine's remainder code; a divisor of
 * 0 goes to the library's form, which stops the program. */
static inline Int_4 kv_mod4(Int_4 a, Int_4 b) { return b == 0 ? (mod)(a, b) : b == -1 ? 0 : a % b; }
#define mod(a, b) KV_INT8_FORM(kv_mod8, kv_mod4, a, b)
#define isign(a, b) KV_INT8_FORM(kv_isign8, isign, a, b)
#define iposdif(a, b) KV_INT8_FORM(kv_iposdif8, iposdif, a, b)

/* ---- 4. INTEGER*2 ---------------------------------------------------------------------- */

short snint(double x);
short snintf(float x);
short sabs(short a);
short smod(short a, short b);
short ssign(short a, short b);
short sposdif(short a, short b);

/* ---- 5. MAX and MIN -------------------------------------------------------------------- */

/* Two arguments; the real forms ignore a NaN argument, as C's fmax. */
Int_4 max(Int_4 a, Int_4 b);
Int_4 min(Int_4 a, Int_4 b);
dbl_long kv_max8(dbl_long a, dbl_long b);
dbl_long kv_min8(dbl_long a, dbl_long b);
#define max(a, b) KV_INT8_FORM(kv_max8, max, a, b)
#define min(a, b) KV_INT8_FORM(kv_min8, min, a, b)
double fmaxi(Int_4 a, Int_4 b); /* AMAX0, AMIN0: REAL*4 results */
double fmini(Int_4 a, Int_4 b);
Int_4 maxfi(double a, double b); /* MAX1, MIN1: truncated to INTEGER */
Int_4 minfi(double a, double b);
short smax(short a, short b);
short smin(short a, short b);
double fmaxs(short a, short b);
double fmins(short a, short b);
short maxfs(double a, double b);
short minfs(double a, double b);

/* Two or more arguments, ended by the marker of the list's type; INTEGER*2 items come as int. */
double vfmax(double a, double b, ...); /* FEND */
double vfmin(double a, double b, ...);
Int_4 vmax(Int_4 a, Int_4 b, ...); /* IEND */
Int_4 vmin(Int_4 a, Int_4 b, ...);
double vfmaxi(Int_4 a, Int_4 b, ...); /* IEND */
double vfmini(Int_4 a, Int_4 b, ...);
Int_4 vmaxfi(double a, double b, ...); /* FEND */
Int_4 vminfi(double a, double b, ...);
short vsmax(int a, int b, ...); /* SEND */
short vsmin(int a, int b, ...);
double vfmaxs(int a, int b, ...); /* SEND */
double vfmins(int a, int b, ...);
short vmaxfs(double a, double b, ...); /* FEND */
short vminfs(double a, double b, ...);

/* ---- 6. CHARACTER (NUL-terminated, blank-padded operands) ------------------------------ */

int ichar(const char *s);                    /* code of the first character, 0..255 */
Int_4 kv_len_trim(const char *s);            /* LEN_TRIM, LNBLNK: length without trailing blanks */
Int_4 istrstr(const char *s, const char *t);  /* INDEX: 1-based position of t in s, or 0 */
Int_4 kv_index(const char *s, const char *t, Int_4 back); /* INDEX(S, T, BACK) */
/* TRIM, ADJUSTL, ADJUSTR, REPEAT: a string of the library's ring, living while its statement
 * runs. SCAN and VERIFY: a 1-based position or 0. */
char *kv_trim(const char *s);
char *kv_adjustl(const char *s);
char *kv_adjustr(const char *s);
char *kv_repeat(const char *s, Int_4 ncopies);
Int_4 kv_scan3(const char *s, const char *set, Int_4 back);
Int_4 kv_verify3(const char *s, const char *set, Int_4 back);
/* INDEX, SCAN and VERIFY are called with the BACK argument only where the program gives it. */
#define KV_BY_COUNT3(a, b, c, three, ...) three
#define istrstr(...) KV_BY_COUNT3(__VA_ARGS__, kv_index, istrstr, )(__VA_ARGS__)
#define kv_scan(...) KV_BY_COUNT3(__VA_ARGS__, kv_scan3, KV_SCAN2, )(__VA_ARGS__)
#define kv_verify(...) KV_BY_COUNT3(__VA_ARGS__, kv_verify3, KV_VERIFY2, )(__VA_ARGS__)
#define KV_SCAN2(s, set) kv_scan3((s), (set), 0)
#define KV_VERIFY2(s, set) kv_verify3((s), (set), 0)
LOGICAL16 lge(const char *a, const char *b); /* ASCII comparisons */
LOGICAL16 lgt(const char *a, const char *b);
LOGICAL16 lle(const char *a, const char *b);
LOGICAL16 llt(const char *a, const char *b);

/* ---- 7. MIL-STD-1753 bit functions (-FX=m) --------------------------------------------- */

/* Bit 0 is the least significant; shifts are logical; a shift of the full width or more
 * gives 0; ishftc rotates the rightmost size bits. i, s and b forms work on 32, 16 and 8
 * bits. The user's names ior, iand and ieor reach C as ior_, iand_ and ieor_. */
#define ior(a, b) ((a) | (b))
#define iand(a, b) ((a) & (b))
#define ieor(a, b) ((a) ^ (b))
Int_4 not(Int_4 i);
Int_4 ishft(Int_4 i, Int_4 n);
Int_4 ishftc(Int_4 i, Int_4 n, Int_4 size);
Int_4 ibits(Int_4 i, Int_4 pos, Int_4 len);
Int_4 ibset(Int_4 i, Int_4 pos);
Int_4 ibclr(Int_4 i, Int_4 pos);
LOGICAL32 btest(Int_4 i, Int_4 pos);
short sshft(short i, Int_4 n);
short sshftc(short i, Int_4 n, Int_4 size);
short sbits(short i, Int_4 pos, Int_4 len);
short sbset(short i, Int_4 pos);
short sbclr(short i, Int_4 pos);
LOGICAL16 sbtest(short i, Int_4 pos);
/* CALL MVBITS(from, frompos, len, to, topos): bits frompos.. of from into topos.. of to. */
void kv_mvbits(const Int_4 *from, const Int_4 *frompos, const Int_4 *len, Int_4 *to,
               const Int_4 *topos);
byte bshft(byte i, Int_4 n);
byte bshftc(byte i, Int_4 n, Int_4 size);
byte bbits(byte i, Int_4 pos, Int_4 len);
byte bbset(byte i, Int_4 pos);
byte bbclr(byte i, Int_4 pos);

/* ---- 8. REAL*16 (-FX=q) ---------------------------------------------------------------- */

longdbl qabs(longdbl x);
longdbl qsqrt(longdbl x);
longdbl qexp(longdbl x);
longdbl qlog(longdbl x);
longdbl qlog10(longdbl x);
longdbl qsin(longdbl x);
longdbl qcos(longdbl x);
longdbl qtan(longdbl x);
longdbl qasin(longdbl x);
longdbl qacos(longdbl x);
longdbl qatan(longdbl x);
longdbl qsinh(longdbl x);
longdbl qcosh(longdbl x);
longdbl qtanh(longdbl x);
longdbl qatan2(longdbl y, longdbl x);

/* ---- 9. Intrinsics passed as actual arguments ------------------------------------------ */

/* REAL*4 forms compute in float; INTEGER*2 results come back widened to Int_4. */
double truncf_(float *x);
double trunc_(double *x);
double fnintf_(float *x);
double fnint_(double *x);
double fabsf_(float *x);
double fabs_(double *x);
double fmodf_(float *x, float *y);
double fmod_(double *x, double *y);
double signf_(float *a, float *b);
double sign_(double *a, double *b);
double posdiff_(float *a, float *b);
double posdif_(double *a, double *b);
double dprodf_(float *x, float *y);
double sqrtf_(float *x);
double sqrt_(double *x);
double expf_(float *x);
double exp_(double *x);
double logf_(float *x);
double log_(double *x);
double log10f_(float *x);
double log10_(double *x);
double sinf_(float *x);
double sin_(double *x);
double cosf_(float *x);
double cos_(double *x);
double tanf_(float *x);
double tan_(double *x);
double asinf_(float *x);
double asin_(double *x);
double acosf_(float *x);
double acos_(double *x);
double atanf_(float *x);
double atan_(double *x);
double sinhf_(float *x);
double sinh_(double *x);
double coshf_(float *x);
double cosh_(double *x);
double tanhf_(float *x);
double tanh_(double *x);
double atan2f_(float *y, float *x);
double atan2_(double *y, double *x);
Int_4 nintf_(float *x);
Int_4 nint_(double *x);
Int_4 labs_(Int_4 *i);
Int_4 mod_(Int_4 *a, Int_4 *b);
Int_4 isign_(Int_4 *a, Int_4 *b);
Int_4 iposdif_(Int_4 *a, Int_4 *b);
Int_4 istrstr_(const char *s, int slen, const char *t, int tlen); /* CHARACTER: address, length */
Int_4 snintf_(float *x);
Int_4 snint_(double *x);
Int_4 sabs_(short *a);
Int_4 smod_(short *a, short *b);
Int_4 ssign_(short *a, short *b);
Int_4 sposdif_(short *a, short *b);
Int_4 ishft_(Int_4 *i, Int_4 *n);
Int_4 ishftc_(Int_4 *i, Int_4 *n, Int_4 *size);
Int_4 ibits_(Int_4 *i, Int_4 *pos, Int_4 *len);
Int_4 ibset_(Int_4 *i, Int_4 *pos);
Int_4 ibclr_(Int_4 *i, Int_4 *pos);
Int_4 btest_(Int_4 *i, Int_4 *pos);
Int_4 sshft_(short *i, short *n);
Int_4 sshftc_(short *i, short *n, short *size);
Int_4 sbits_(short *i, short *pos, short *len);
Int_4 sbset_(short *i, short *pos);
Int_4 sbclr_(short *i, short *pos);
Int_4 sbtest_(short *i, short *pos);
longdbl qabs_(longdbl *x);
longdbl qsqrt_(longdbl *x);
longdbl qexp_(longdbl *x);
longdbl qlog_(longdbl *x);
longdbl qlog10_(longdbl *x);
longdbl qsin_(longdbl *x);
longdbl qcos_(longdbl *x);
longdbl qtan_(longdbl *x);
longdbl qasin_(longdbl *x);
longdbl qacos_(longdbl *x);
longdbl qatan_(longdbl *x);
longdbl qsinh_(longdbl *x);
longdbl qcosh_(longdbl *x);
longdbl qtanh_(longdbl *x);
longdbl qatan2_(longdbl *y, longdbl *x);

/* ---- 10. Numeric inquiry functions ----------------------------------------------------- */

/* The argument only names a type and is not evaluated. REAL*4 and REAL*8 are IEEE binary32
 * and binary64; integers are two's complement. */
#define KV_EPSILON_R4(x) 0x1p-23F
#define KV_EPSILON_R8(x) 0x1p-52
#define KV_TINY_R4(x) 0x1p-126F
#define KV_TINY_R8(x) 0x1p-1022
#define KV_HUGE_R4(x) 0x1.fffffep127F
#define KV_HUGE_R8(x) 0x1.fffffffffffffp1023
#define KV_HUGE_I1(x) ((byte)127)
#define KV_HUGE_I2(x) ((short)32767)
#define KV_HUGE_I4(x) 2147483647L
#define KV_DIGITS_I1(x) 7L
#define KV_DIGITS_I2(x) 15L
#define KV_DIGITS_I4(x) 31L
#define KV_DIGITS_R4(x) 24L
#define KV_DIGITS_R8(x) 53L
#define KV_RADIX(x) 2L
#define KV_RANGE_I1(x) 2L
#define KV_RANGE_I2(x) 4L
#define KV_RANGE_I4(x) 9L
#define KV_RANGE_R4(x) 37L
#define KV_RANGE_R8(x) 307L
#define KV_PRECISION_R4(x) 6L
#define KV_PRECISION_R8(x) 15L
#define KV_MAXEXPONENT_R4(x) 128L
#define KV_MAXEXPONENT_R8(x) 1024L
#define KV_MINEXPONENT_R4(x) (-125L)
#define KV_MINEXPONENT_R8(x) (-1021L)
#define KV_BIT_SIZE_I1(x) ((byte)8)
#define KV_BIT_SIZE_I2(x) ((short)16)
#define KV_BIT_SIZE_I4(x) 32L

/* ---- 11. Clocks and dates -------------------------------------------------------------- */

/* CHARACTER arguments are an address and a length, filled blank-padded without a NUL; an
 * argument left out arrives as a null address. */
/* CALL DATE_AND_TIME([date] [, time] [, zone] [, values]): ccyymmdd, hhmmss.sss, +hhmm and
 * year, month, day, minutes from UTC, hour, minute, second, millisecond. */
void kv_date_and_time(char *date, int date_l, char *time, int time_l, char *zone, int zone_l,
                      Int_4 *values);
void kv_cpu_time(float *t);   /* CALL CPU_TIME(t): processor seconds, REAL */
void kv_cpu_time8(double *t); /* the same for DOUBLE PRECISION t */
/* CALL SYSTEM_CLOCK([count] [, rate] [, max]): milliseconds, wrapping after max. */
void kv_system_clock(Int_4 *count, Int_4 *rate, Int_4 *max);
double kv_second(void); /* SECOND(): processor seconds */
Int_4 kv_time(void);    /* TIME(): seconds since 1970 */

/* ---- 12. g77 functions and subroutines ------------------------------------------------- */
/* The Bessel functions of the C library (POSIX, not ISO C: a strict -std=c17 math.h leaves
 * them undeclared). */
double j0(double x);
double j1(double x);
double y0(double x);
double y1(double x);

/* RAND(flag), IRAND(flag): the next number of the library's generator; flag 1 restarts it,
 * any flag but 0 and 1 seeds it first. RAND is in [0, 1), IRAND in 0..2147483646. */
double kv_rand(Int_4 flag);
Int_4 kv_irand(Int_4 flag);
void kv_srand(const Int_4 *seed); /* CALL SRAND(seed) */
Int_4 kv_iargc(void);             /* IARGC(): the count of command-line arguments */
void kv_getarg(const Int_4 *n, char *arg, int arg_l); /* CALL GETARG(n, arg); 0: the program */
void kv_getenv(const char *name, int name_l, char *value, int value_l); /* blanks if unset */
void kv_system(const char *cmd, int cmd_l, Int_4 *status); /* CALL SYSTEM(cmd [, status]) */
void kv_flush(const Int_4 *unit); /* CALL FLUSH([unit]): every unit's pending output */
void kv_exit(const Int_4 *status); /* CALL EXIT([status]): units closed, status 0 if left out */
double jn(int n, double x); /* BESJN, DBESJN */
double yn(int n, double x); /* BESYN, DBESYN */

/* ETIME(t), DTIME(t): user and system seconds into t(1), t(2), their sum the result; DTIME
 * counts from its previous call. CALL ETIME(t, result) and CALL DTIME(t, result) likewise. */
double kv_etime(float *tarray);
double kv_dtime(float *tarray);
void kv_etime_sub(float *tarray, float *result);
void kv_dtime_sub(float *tarray, float *result);
#define KV_DATE_LEN 24 /* FDATE and CTIME: "Tue Dec 15 17:40:00 2026" */
void kv_fdate(char *date, int date_l);                 /* CALL FDATE(date): the present */
void kv_ctime(const Int_4 *t, char *date, int date_l); /* CALL CTIME(t, date): the time t */
char *kv_fdate_f(void);                                /* FDATE() */
char *kv_ctime_f(Int_4 t);                             /* CTIME(t) */
void kv_ltime(const Int_4 *t, Int_4 *values);  /* CALL LTIME(t, values): the 9 fields of local time */
void kv_gmtime(const Int_4 *t, Int_4 *values); /* CALL GMTIME(t, values): the same in UTC */
void kv_idate(Int_4 *values); /* CALL IDATE(values): day, month, year of the present */
void kv_itime(Int_4 *values); /* CALL ITIME(values): hour, minute, second of the present */

/* The process and its files; a status is 0, or the C library's errno. The function forms of
 * CHDIR, UNLINK and RENAME return the status. */
Int_4 kv_getpid(void);
Int_4 kv_getuid(void);
Int_4 kv_getgid(void);
void kv_hostnm(char *name, int name_l, Int_4 *status);
void kv_getcwd(char *name, int name_l, Int_4 *status);
void kv_sleep(const Int_4 *seconds);
Int_4 kv_chdir_f(const char *name);
void kv_chdir(const char *name, int name_l, Int_4 *status);
Int_4 kv_unlink_f(const char *name);
void kv_unlink(const char *name, int name_l, Int_4 *status);
Int_4 kv_rename_f(const char *from, const char *to);
void kv_rename(const char *from, int from_l, const char *to, int to_l, Int_4 *status);
Int_4 kv_access(const char *name, const char *mode); /* ACCESS(name, mode): mode of r, w, x */
void kv_abort(void);                                 /* CALL ABORT() */

#endif
