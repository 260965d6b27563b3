/* runtime/kvio.h - FORTRAN input/output of the generated C: units, transfers, FORMAT, files.
 *
 * kvrt.h includes this header, so every translated file sees it. Constants are enumerators
 * rather than macros, so that a FORTRAN PARAMETER of the same name (written as a #define after
 * this header) does not redefine them; macro bodies use only private kv_ names.
 *
 * Errors: an I/O statement with ERR=, END= or IOSTAT= is preceded by IOCATCH() (IOCATCH_ERR()
 * for a transfer with ERR= alone, IOCATCH_END() with END= alone). Without it an
 * error or end of file flushes every unit, prints "Fortran runtime error: ..." on standard error
 * and ends the program with status 2; with it the library sets UERR (and the stream's EOF flag,
 * UEOF or scanlderr) and the generated checks that follow the call take over.
 *
 * Type strings: every transfer names its items in a string of "%" conversions, each followed by
 * a blank. Formatted output (values): s char* (NUL-terminated), T ht lt Lt LOGICAL*1/2/4/8
 * (int, int, Int_4, long long), c hd ld Ld INTEGER*1/2/4/8 (int, int, Int_4, long long), g REAL*4
 * and lg REAL*8 (double), Lg REAL*16 (long double), f one half of a COMPLEX (double, from ZPAIR).
 * A final "\n" ends the record. Input (addresses): C char* and int length, R NUL-terminated
 * char* and int length (its NUL stored after the length), T ht lt LOGICAL*1/2/4, b or c
 * INTEGER*1, hd ld INTEGER*2/4, f lf Lf REAL*4/8/16, z lz COMPLEX*8/16; a leading "%+ "
 * continues the statement's record. "A" before the letters is a whole array: size_t count and
 * the base address, for CHARACTER arrays also the int element length (elements are stored
 * without NULs). Unformatted: %& size_t bytes and address, %S the same for a NUL-terminated
 * CHARACTER (input; its NUL stored after it), c hi li Li 1/2/4/8-byte integers
 * and logicals, f lf Lf reals, z lz
 * complex (output by value, input by address); a trailing "%+" on output and a leading "%+ " on
 * input continue the record in the next call.
 */
#ifndef KVIO_H
#define KVIO_H

#include <stddef.h>
#include <stdio.h>

/* ---- Limits ---------------------------------------------------------------------------- */
#define KV_MAXUNITS 10000   /* user unit numbers 0..KV_MAXUNITS-1 index unit_s directly */

/* ---- Unit ids -------------------------------------------------------------------------- */
enum {
    STDIN_UNIT = 5,                  /* READ(*,...), READ fmt: shares unit 5 (stdin) */
    STDOUT_UNIT = 6,                 /* WRITE(*,...), PRINT: shares unit 6 (stdout) */
    INTERNAL_UNIT = KV_MAXUNITS,     /* the internal file begun by Iwrt_seqbeg/Ird_seqbeg */
    DEBUG_UNIT = KV_MAXUNITS + 1,    /* stream debug_fp */
    SPEC_UNIT = KV_MAXUNITS + 2      /* stream _spec_fp */
};

/* ---- Codes ------------------------------------------------------------------------------ */
/* OPEN status classes (Uf77typ). */
enum { OLD = 1, NEW, SCRATCH, UNKNOWN };
/* Error codes of the inline OPEN and CLOSE (positive IOSTAT values). */
enum {
    UNABLE_TO_OPEN = 6001,
    UNABLE_TO_OPEN_OLD,
    UNABLE_TO_CREATE_NEW,
    UNABLE_TO_OPEN_READONLY,
    UNABLE_TO_CREATE_SCRATCH,
    UNABLE_TO_OPEN_UNKNOWN,
    UNABLE_TO_DELETE
};

/* ---- Records ---------------------------------------------------------------------------- */
/* One FORMAT of a routine: the generated table "static F77FMT _fmts[]" ends with 0L,"". */
typedef struct { Int_4 label; const char *text; } F77FMT;

/* A unit slot as FIND reaches it: unit_s[u].assocvar. */
typedef struct { Int_4 *assocvar; } kv_unitslot;
extern kv_unitslot unit_s[KV_MAXUNITS + 3];

/* ---- Statement status ------------------------------------------------------------------- */
extern int kv_iocatch;
/* The conditions the next I/O statement catches: errors (ERR=), end of file and end of record
 * (END=), or both (IOSTAT=, or ERR= with END=). A condition not caught ends the program. */
enum { KV_CATCH_ERR = 1, KV_CATCH_END = 2 };
#define IOCATCH() (kv_iocatch = KV_CATCH_ERR | KV_CATCH_END)
#define IOCATCH_ERR() (kv_iocatch = KV_CATCH_ERR)
#define IOCATCH_END() (kv_iocatch = KV_CATCH_END)

/* ---- The unit table --------------------------------------------------------------------- */
int *kv_uerrp(int u);
FILE *kv_ufp(int u);
FILE *kv_ufpr(int u);
FILE *kv_ufpw(int u);
FILE **kv_ufpp(int u);
int *kv_typp(int u);
int kv_ueof(int u);
int kv_upreopen(int u);
char *kv_ufname(int u);
char *kv_ubuf(int u);
Int_4 kv_urecl(int u);
Int_4 kv_ureclw(int u);
Int_4 kv_uos(int u, Int_4 rec);
Int_4 kv_uchars(int u);
void kv_ureset(int u);
#define UERR(u) (*kv_uerrp(u))       /* status of the last operation: 0, <0 end, >0 error */
#define UFP(u) kv_ufp(u)             /* the unit's stream; a harmless dummy when unconnected */
#define UFPr(u) kv_ufpr(u)           /* the stream for reading, opening fort.N if needed */
#define UFPw(u) kv_ufpw(u)           /* the stream for writing, opening fort.N if needed */
#define UEOF(u) kv_ueof(u)           /* end of file met on the unit (internal files) */
#define UBUF(u) kv_ubuf(u)           /* direct-access record buffer */
#define URECL(u) kv_urecl(u)         /* direct-access record length in bytes */
#define URECLW(u) kv_ureclw(u)       /* RECL as INQUIRE reports it */
#define UOS(u, r) kv_uos(u, r)       /* byte offset of direct-access record r */
#define URESETF(u) kv_ureset(u)      /* after rewind(UFP(u)) */
#define UCHARS_RW(u) kv_uchars(u)    /* characters moved by the last formatted transfer */
#define Ufp(u) (*kv_ufpp(u))         /* inline OPEN: the stream slot */
#define Uf77typ(u) (*kv_typp(u))     /* inline OPEN: the status class */
#define UF77TYP(u) (*kv_typp(u))
#define UPREOPEN(u) kv_upreopen(u)   /* preconnected: inline CLOSE must not fclose it */
#define UFNAME(u) kv_ufname(u)

/* The debug stream of C debug code (-CD): standard error unless the program sets it. */
extern FILE *debug_fp;
#define INI_DEBUG_FP if (!debug_fp) debug_fp = stderr;
extern FILE *_spec_fp;               /* stream of SPEC_UNIT: standard output */

/* ---- Program start and end --------------------------------------------------------------- */
extern int pause_chr;                /* the character PAUSE read */
void blk_data(void);                 /* BLOCK DATA units; empty unless the program has them */
void blkdata0(void);
void blkdata1(void);
void blkdata2(void);
void blkdata3(void);
void blkdata4(void);

/* ---- FORMAT ------------------------------------------------------------------------------ */
const char *kv_fmtr(const F77FMT *table, Int_4 label);
#define FMTR(l) kv_fmtr(_fmts, (Int_4)(l))

/* ---- Formatted transfers ------------------------------------------------------------------ */
int writef(int u, const char *fmt, const char *types, ...);
int wrtfmt(int u, const char *types, ...);
int dwritef(int u, Int_4 rec, const char *fmt, const char *types, ...);
int readf(int u, const char *fmt, const char *types, ...);
int readfmt(int u, const char *types, ...);
int dreadf(int u, Int_4 rec, const char *fmt, const char *types, ...);
#define TorF(l) ((l) ? 'T' : 'F')
#define ZPAIR(z) (double)(z).r, (double)(z).i
#define ZADR(z) &(z).r, &(z).i

/* ---- Internal files ------------------------------------------------------------------------ */
void Iwrt_seqbeg(char *buf, int len, const char *fmt);
void Ird_seqbeg(const char *buf, int len, const char *fmt);
/* A CHARACTER array as an internal file: one record per element. */
void Iwrt_aseqbeg(char *buf, int len, int nrec, const char *fmt);
void Ird_aseqbeg(const char *buf, int len, int nrec, const char *fmt);
int lsprintf(char *buf, int len, const char *fmt, ...);

/* ---- List-directed output in gfortran's layout ------------------------------------------- */
/* ldwrite begins the statement (on INTERNAL_UNIT after Iwrt_seqbeg with format "*"), one call
 * per item follows (INTEGER and LOGICAL values with their size in bytes, REAL values with
 * theirs: 4, 8 or 16; ldwc8 and ldwc16 in complx.h), ldwend ends the record. Status: UERR. */
int ldwrite(int u);
void ldwint(long long v, int bytes);
void ldwlog(long long v);
void ldwreal(long double v, int bytes);
void ldwchr(const char *s, int len);
int ldwend(void);

/* ---- List-directed input ----------------------------------------------------------------- */
int fscanld(FILE *fp, const char *types, ...);
int sscanld(const char *str, const char *types, ...);
int scanlderr(void);

/* ---- Unformatted and direct-access transfers ---------------------------------------------- */
int fprtunf(FILE *fp, const char *types, ...);
int fscanunf(FILE *fp, const char *types, ...);
Int_4 sprtunf(char *buf, const char *types, ...);
Int_4 sscanunf(const char *buf, const char *types, ...);
int fseek_wrt(FILE *fp, Int_4 pos, Int_4 recl, const char *buf);
int fseek_rd(FILE *fp, Int_4 pos, Int_4 recl, char *buf);
Int_4 len_unfprt(void);
Int_4 len_unfdprt(void);
Int_4 len_unfscan(void);
Int_4 len_unfdscan(void);

/* ---- OPEN, CLOSE and unit settings -------------------------------------------------------- */
int open_unit(int u, const char *file, const char *status, const char *form, const char *access,
              Int_4 recl);
int open_sequnit(int u, const char *file, const char *status, const char *form,
                 const char *position);
int close_unit(int u, const char *status);
void ini_unitstru(int u, const char *file, const char *form, const char *access, Int_4 recl);
void reset_unit(int u);
void setu_action(int u, const char *value);
void setu_blank(int u, const char *value);
void setu_pad(int u, const char *value);
void setu_assocvar(int u, Int_4 *var);
void setu_defaultfilespec(int u, const char *value);
void setu_dispose(int u, const char *value);
void setu_blocksize(int u, Int_4 value);
void setu_crrgcntl(int u, const char *value);
void setu_recordtype(int u, const char *value);

/* ---- INQUIRE -------------------------------------------------------------------------------- */
int access(const char *path, int mode); /* INQUIRE EXIST calls it; <unistd.h> stays out */
int inqu_unit(const char *file);
void inqu_acc(int u, char *var);
void inqu_blank(int u, char *var);
void inqu_dir(int u, char *var);
void inqu_form(int u, char *var);
void inqu_fmt(int u, char *var);
void inqu_name(int u, char *var);
void inqu_seq(int u, char *var);
void inqu_unf(int u, char *var);
Int_4 inqu_existu(int u);
Int_4 inqu_named(int u);
Int_4 inqu_opened(int u);
void strpad(char *s, int c, int len);
const char *prep_fn(const char *name);

/* ---- NAMELIST -------------------------------------------------------------------------------- */
/* Type codes of a table entry. */
enum { CHAR, CSTR, LOG1, LOG2, LOG4, LOG8, BYT, SHORT, LONG, DBLLONG, FLOAT, DBL, LONGDBL, CMPLX,
       DCMPLX };
/* One name of a group: address (set at routine entry), FORTRAN name, type code, CHARACTER
 * length, shape (1,1 scalar; the two extents of a 2-D array, last dimension first; count,1),
 * and for an array with constant bounds its rank and every dimension's lower and upper bound
 * in FORTRAN order (rank 0: only the shape is known, subscripts count from 1). */
#define NL_MAX_DIMS 7
typedef struct {
    void *obj;
    const char *name;
    int type;
    int len;
    Int_4 d1, d2;
    int ndims;
    Int_4 lbound[NL_MAX_DIMS], ubound[NL_MAX_DIMS];
} NAMELIST;
int readnamelist(int u, const char *group, NAMELIST *tbl, int n);
int wrtnamelist(int u, const char *group, NAMELIST *tbl, int n);
int wrt90namelist(int u, const char *group, NAMELIST *tbl, int n);

/* ---- Positioning ------------------------------------------------------------------------------ */
int bkspunit(int u);
int endfil(int u);

/* ---- VAX extensions: SHARED/USEROPEN; indexed and relative files report an I/O error -------- */
enum { KEYEQ = 1, KEYGE, KEYGT };     /* key match of a keyed READ */
enum { ASCEND = 0, DESCEND = 1 };     /* key direction of OPEN KEY= */
enum { SHARE = 1 };                   /* OPEN ... SHARED */
int vopen_unit(int u, const char *file, const char *status, const char *form, const char *access,
               Int_4 recl, int share, int (*useropen)(void));
int ndxopen_unit(int u, const char *file, const char *status, const char *form,
                 const char *access, Int_4 recl, int share, int (*useropen)(void), Int_4 kstart,
                 Int_4 kend, int dir);
int indxopen_unit(int u, const char *file, const char *status, const char *form,
                  const char *access, Int_4 recl, int share, int (*useropen)(void), Int_4 kstart,
                  Int_4 kend, int dir);
void altkey(int u, Int_4 kstart, Int_4 kend, int dir);
void ialtkey(int u, Int_4 kstart, Int_4 kend, int dir);
int ndxreadf(int u, int keyop, const char *key, const char *fmt, const char *types, ...);
int indxreadf(int u, int keyop, Int_4 key, const char *fmt, const char *types, ...);
int ndxfscanunf(FILE *fp, int keyop, const char *key, const char *types, ...);
int indxfscanunf(FILE *fp, int keyop, Int_4 key, const char *types, ...);
int rewritef(int u, const char *fmt, const char *types, ...);
int reprtunf(FILE *fp, const char *types, ...);
int rel_delete(int u, Int_4 rec);
int ndx_delete(int u);
int rec_unlock(int u);

#endif
