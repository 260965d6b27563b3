/* runtime/iounit.h - private records of the I/O half: unit state, statements, errors, FORMATs.
 *
 * One kv_unit per slot of unit_s (user units, then the internal, debug and spec units) plus one
 * slot that stands for every invalid unit number. A statement runs as one call or as a first
 * call and continuation calls; the state of the statement in progress is kv_stmt.
 */
#ifndef KV_IOUNIT_H
#define KV_IOUNIT_H

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>

#include "kvrt.h" /* kvio.h and the Int_4 type */

/* ---- Limits ------------------------------------------------------------------------------ */
enum {
    KV_NSLOTS = KV_MAXUNITS + 3,  /* unit_s entries */
    KV_BADSLOT = KV_NSLOTS,       /* the state behind every invalid unit number */
    KV_ANONSLOT = KV_NSLOTS + 1,  /* a stream no unit is connected to (stdin after CLOSE(5)) */
    KV_FMT_DEPTH = 16,            /* nested FORMAT groups, the outermost parentheses included */
    KV_FMT_CACHE = 16             /* compiled FORMATs kept */
};

/* ---- IOSTAT values (as gfortran reports them) --------------------------------------------- */
enum {
    KV_IOS_END = -1,
    KV_IOS_EOR = -2,
    KV_IOS_OS = 5000,             /* plus: OS errors report their errno */
    KV_IOS_OPTION_CONFLICT = 5001,
    KV_IOS_BAD_OPTION = 5002,
    KV_IOS_MISSING_OPTION = 5003,
    KV_IOS_ALREADY_OPEN = 5004,
    KV_IOS_BAD_UNIT = 5005,
    KV_IOS_FORMAT = 5006,
    KV_IOS_BAD_ACTION = 5007,
    KV_IOS_ENDFILE = 5008,
    KV_IOS_BAD_US = 5009,
    KV_IOS_READ_VALUE = 5010,
    KV_IOS_READ_OVERFLOW = 5011,
    KV_IOS_DIRECT_EOR = 5015,
    KV_IOS_SHORT_RECORD = 5016,
    KV_IOS_CORRUPT_FILE = 5017
};

/* ---- Codes ----------------------------------------------------------------------------------- */
enum kv_form { KV_FORM_NONE, KV_FORM_FMT, KV_FORM_UNF };        /* how the unit was used */
enum kv_lastop { KV_OP_NONE, KV_OP_READ, KV_OP_WRITE };         /* last stdio direction */
enum kv_stmtkind {                                              /* statement in progress */
    KV_ST_NONE, KV_ST_FWRITE, KV_ST_FREAD, KV_ST_LREAD, KV_ST_UWRITE, KV_ST_UREAD, KV_ST_LWRITE
};

/* FORMAT edit descriptors (kv_fnode.op). Data descriptors come first. */
enum kv_fop {
    KV_E_I, KV_E_F, KV_E_E, KV_E_D, KV_E_G, KV_E_EN, KV_E_ES, KV_E_L, KV_E_A, KV_E_O, KV_E_Z,
    KV_E_B, KV_E_LASTDATA = KV_E_B,
    KV_E_LPAREN, KV_E_RPAREN, KV_E_STR, KV_E_X, KV_E_T, KV_E_TL, KV_E_TR, KV_E_SLASH,
    KV_E_COLON, KV_E_P, KV_E_S, KV_E_SP, KV_E_SS, KV_E_BN, KV_E_BZ, KV_E_DOLLAR
};

/* What the FORMAT cursor hands back (kv_fstep). */
enum kv_fevent { KV_EV_DATA, KV_EV_STR, KV_EV_POS, KV_EV_SLASH, KV_EV_REVERT, KV_EV_END, KV_EV_ERROR };

/* ---- Records ----------------------------------------------------------------------------------- */
/* One edit descriptor. w, d, e are -1 when absent. */
typedef struct {
    unsigned char op;  /* kv_fop */
    int rep;           /* repeat count; the count of X, the position of T, TL, TR; k of kP */
    int w, d, e;
    int link;          /* LPAREN: its RPAREN; RPAREN: its LPAREN; STR: offset in the text pool */
    int at;            /* offset in the FORMAT text, for messages */
} kv_fnode;

/* A compiled FORMAT. */
typedef struct {
    char *src;         /* the text it was compiled from (cache key) */
    kv_fnode *n;
    int nn;
    char *pool;        /* literal texts of STR nodes */
    int revert;        /* LPAREN the format reverts to (0: the outermost) */
    char *err;         /* a syntax error: the message with the text and a caret, else NULL */
} kv_fmt;

/* The place of a statement in its FORMAT. */
typedef struct {
    const kv_fmt *f;
    int pc;                   /* next node */
    int cur, rep_left;        /* data descriptor being repeated and repetitions left */
    int depth;
    int gstart[KV_FMT_DEPTH], gleft[KV_FMT_DEPTH];
    int data_since;           /* data descriptors used since the start or the last reversion */
    int items;                /* items transferred so far, for messages */
    int empty_pass;           /* walked to the end once without a data descriptor */
    int scale, sign_plus, blank_zero, dollar;
} kv_fcursor;

/* List-directed input between values and calls. */
typedef struct {
    int repeat_left;          /* repetitions of the saved value left */
    int rep_null;             /* the repeated value is a null value */
    char *repval;             /* the repeated value's text */
    size_t repval_len, repval_cap;
    int rep_quoted;
    int after_value;          /* a value was read and its separating comma not yet */
    int comma_seen;           /* a comma since the last value */
    int rep_type, rep_bytes;  /* type of the first item the repeated value went to */
    int ended;                /* a slash ended the list */
    int item;                 /* item number for messages */
} kv_ldstate;

typedef struct kv_unit {
    int num;                  /* slot number */
    FILE *fp;                 /* NULL when not connected */
    char *name;               /* file name (heap) */
    unsigned char preconn;    /* standard stream: never fclose'd */
    unsigned char direct, scratch, readonly, blank_zero, pad_no, delete_at_close, is_stream;
    unsigned char endfile;    /* an end of file was met or written: next READ is an error */
    int form;                 /* kv_form */
    int f77typ;               /* Uf77typ */
    int uerr;
    int lastop;               /* kv_lastop; KV_OP_NONE also after positioning */
    Int_4 recl;
    char *ubuf;               /* direct-access record buffer, recl bytes */
    size_t ubuf_pos;          /* where sscanunf goes on */
    Int_4 *assocvar;
    /* the record of the formatted transfer in progress (output: built here; input: read here) */
    char *rec;
    size_t rec_len, rec_cap, rec_pos;
    size_t rec_limit;         /* output: the record may not grow past this (0: no limit) */
    int rec_dirty;            /* output record begun and not yet written */
    int revert_pending;       /* output: a reversion's new record not begun yet */
    int stmt;                 /* kv_stmtkind */
    int input_pending;        /* formatted READ whose trailing edits have not run yet */
    long drec;                /* record number a formatted direct-access statement is at */
    long recno;               /* the record a message names: records since OPEN or REWIND */
    int dwrite_pending;       /* dwritef ran; its fseek_wrt completes the statement */
    kv_fcursor fc;
    Int_4 nchars;              /* UCHARS_RW */
    /* internal file */
    char *ibuf;
    const char *ibuf_in;
    int ilen;
    int ieof;                 /* UEOF: the READ met the end of the internal file */
    int inext;                /* records of the internal file already read or written */
    int inrec;                /* records of the internal file: 1, or the elements of an array */
    /* unformatted sequential record */
    int unf_open;             /* a record continues in the next call */
    /* list-directed input */
    kv_ldstate ld;
} kv_unit;

/* The statement in progress. */
typedef struct {
    int caught;               /* it has ERR=, END= or IOSTAT= */
    int failed;               /* an error or end of file happened: later calls do nothing */
    kv_unit *up;
} kv_stmtstate;
extern kv_stmtstate kv_stmt;

/* One conversion of a type string. */
typedef struct {
    int array;                /* "A": a whole array */
    int cont;                 /* "%+": continue the record */
    int eor;                  /* "\n": the record ends */
    char let[4];              /* the letters, NUL-terminated */
} kv_tconv;

/* ---- units.c ------------------------------------------------------------------------------- */
void kv_io_init(void);
kv_unit *kv_unit_at(int u);              /* slot of u, the bad-unit slot for invalid numbers */
int kv_unit_valid(int u);
kv_unit *kv_unit_of_stream(FILE *fp);    /* unit connected to fp, NULL when none */
kv_unit *kv_unit_anon(FILE *fp);         /* the slot for a stream no unit owns */
FILE *kv_dummy_stream(void);
int kv_unit_connect_default(kv_unit *up, int for_read);  /* implicit OPEN of fort.N */
void kv_unit_direction(kv_unit *up, int op);             /* stdio read/write switch */
int kv_unit_exists(int u);                               /* its slot was ever used */
void kv_unit_finish(kv_unit *up);                        /* before close, rewind, backspace */
void kv_close_all(void);
void kv_unit_disconnect(kv_unit *up);                    /* forget a closed connection */
void kv_flush_all(void);
int kv_unit_count(void);
int kv_ubuf_room(const char *p, kv_unit **owner); /* bytes left in a UBUF, -1 unknown */
int kv_last_recl_unit(void);

/* ---- open_close.c -------------------------------------------------------------------------- */
int kv_open(kv_unit *up, const char *file, const char *status, const char *form,
            const char *access, Int_4 recl, const char *position, int readonly);
int kv_close(kv_unit *up, int delete_file, int at_end);  /* 0, or the errno of the flush */

/* ---- direct.c ------------------------------------------------------------------------------- */
int kv_direct_put(kv_unit *up, long rec, const char *buf);  /* a whole record, 0 on failure */

/* ---- unformatted.c ------------------------------------------------------------------------- */
void kv_unf_flush(kv_unit *up);          /* write the record a trailing "%+" left open */
int kv_unf_value(const kv_tconv *c, va_list *ap, unsigned char *out, const char **blk,
                 size_t *nblk);          /* bytes of one output item, -1 for a %& block */
int kv_unf_target(const kv_tconv *c, va_list *ap, char **dst, size_t *n, int *kind);
void kv_unf_store(char *dst, const char *src, size_t n, int kind);

/* ---- iostatus.c ------------------------------------------------------------------------------ */
kv_unit *kv_begin(int u);                /* a statement starts on unit u */
kv_unit *kv_begin_stream(FILE *fp);      /* a statement starts on a stream */
kv_unit *kv_cont_stream(FILE *fp);       /* a call continues the statement on a stream */
void kv_hook_stream(FILE *fp, kv_unit *up); /* UFPr/UFPw: the statement that fp starts */
void kv_hook_pending(FILE *fp, kv_unit *up); /* UFPr/UFPw: the receiving call decides */
void kv_fail(kv_unit *up, int code, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void kv_fail_errno(kv_unit *up, int err, const char *what);
void kv_report(kv_unit *up, const char *what, int err);  /* the message alone, on stderr */
void kv_set_lderr(int code);
const char *kv_unit_label(kv_unit *up, char *buf, size_t n);

/* ---- fmt_parse.c, fmt_cursor.c ---------------------------------------------------------------- */
const kv_fmt *kv_fmt_get(const char *text);  /* compiled, from the cache */
extern const char kv_nofmt[];                /* FMTR's answer for an unknown label */
Int_4 kv_fmt_missing(void);                   /* that label */
int kv_fmt_in_use(const kv_fmt *f);          /* a unit's statement still walks f */
void kv_fstart(kv_fcursor *c, const kv_fmt *f);
int kv_fstep(kv_fcursor *c, int at_end, const kv_fnode **node);
const char *kv_fmt_text(const kv_fnode *n, const kv_fmt *f);

/* ---- typestr.c --------------------------------------------------------------------------------- */
int kv_tnext(const char **p, kv_tconv *c);   /* 0 at the end of the string */

/* ---- numedit.c: output fields ------------------------------------------------------------------ */
typedef struct {
    int op, w, d, e, scale, sign_plus;
} kv_edit;
int kv_edit_int(char *buf, size_t n, long long v, const kv_edit *ed);
int kv_edit_bits(char *buf, size_t n, unsigned long long v, int bytes, const kv_edit *ed);
int kv_edit_real(char *buf, size_t n, long double v, int kind, const kv_edit *ed);
size_t kv_edit_need(const kv_edit *ed);

/* ---- numread.c: input fields ------------------------------------------------------------------ */
int kv_read_int(const char *s, int n, int blank_zero, int base, long long *v);
int kv_read_real(const char *s, int n, int d, int scale, int blank_zero, int kind, void *dst);
int kv_read_logical(const char *s, int n, int *v);
int kv_ld_real(const char *s, int n, int kind, void *dst);

/* ---- fmt_write.c, fmt_read.c ----------------------------------------------------------------- */
void kv_write_begin(kv_unit *up, const char *fmt);
void kv_write_items(kv_unit *up, const char *types, va_list *ap);
void kv_read_begin(kv_unit *up, const char *fmt);
void kv_read_items(kv_unit *up, const char *types, va_list *ap);
void kv_read_finish(kv_unit *up);
int kv_fmt_readable(kv_unit *up);        /* connected for formatted input, or an error */
int kv_fmt_writable(kv_unit *up);        /* connected for formatted output, or an error */
int kv_read_record(kv_unit *up);          /* next line of an external unit; 0 at end of file */
void kv_rec_reserve(kv_unit *up, size_t n);
void kv_rec_out(kv_unit *up, int last);    /* the record is complete: to its file */

/* ---- listin.c ----------------------------------------------------------------------------------- */
enum kv_ldtype { KV_LD_INT, KV_LD_LOG, KV_LD_REAL, KV_LD_CPLX, KV_LD_CHAR, KV_LD_CHARZ };
void kv_ld_read(kv_unit *up, const char *types, va_list *ap, int cont);
void kv_ld_reset(kv_unit *up);
int kv_ld_more(kv_unit *up);             /* the next record; 0 (and END) at the end of the file */
int kv_ld_item(kv_unit *up, int type, int bytes, char *p, int len);
int kv_ld_blanks(kv_unit *up);           /* blanks and record ends; 0 at the end of the file */
int kv_ld_peek(kv_unit *up);             /* the next character, -2 at the end of the record */
void kv_ld_comma(kv_unit *up);           /* the comma that separates the last value */

/* ---- store.c: storing input values into items ------------------------------------------------- */
void kv_store_int(void *p, int bytes, long long v);
void kv_store_chars(char *dst, int len, const char *src, int n);

#endif
