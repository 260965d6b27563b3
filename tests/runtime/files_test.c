/* tests/runtime/files_test.c - OPEN and CLOSE, INQUIRE, unformatted sequential records,
 * direct access, BACKSPACE, ENDFILE and REWIND; statuses and file bytes as gfortran gives them. */
#include "io_rows.h"
#include "rt_check.h"

/* Both names are used by several tests, and each test removes what it created. */
static const char *const SEQ = "files_test_seq.tmp";
static const char *const BIN = "files_test_bin.tmp";

/* the bytes of a file, and how many */
static size_t file_bytes(const char *path, unsigned char *buf, size_t n)
{
    /* A file that cannot be opened counts as 0 bytes. */
    FILE *f = fopen(path, "rb");
    size_t got = f ? fread(buf, 1, n, f) : 0;
    if (f) fclose(f);
    return got;
}

/* IOSTAT of OPEN and CLOSE: the system's errno, or gfortran's codes. */
static void open_close_status(void)
{
    static const struct {
        const char *file, *status, *access;
        Int_4 recl;
        int iostat;
    } opens[] = {
        {"files_test_missing.tmp", "OLD", "", 0, 2},   /* ENOENT */
        {SEQ, "NEW", "", 0, 17},                       /* EEXIST */
        {SEQ, "BOGUS", "", 0, 5002},
        {SEQ, "old   ", "sequential  ", 0, 0},         /* case and trailing blanks */
        {SEQ, "UNKNOWN", "DIRECT", 0, 5003},           /* no RECL */
        {SEQ, "", "KEYED", 0, 5002},
    };
    /* SEQ must exist, so that STATUS='NEW' fails with 17 and STATUS='OLD' succeeds. */
    io_put(SEQ, "x");
    for (size_t i = 0; i < RT_COUNT(opens); i++) {
        /* IOCATCH comes before each statement whose IOSTAT is then read from UERR. errors_test
           shows that without it a failing statement stops the program with status 2. */
        IOCATCH();
        open_unit(30, opens[i].file, opens[i].status, "", opens[i].access, opens[i].recl);
        CHECK(UERR(30) == opens[i].iostat, "OPEN %s STATUS=%s ACCESS=%s: IOSTAT %d, want %d",
              opens[i].file, opens[i].status, opens[i].access, UERR(30), opens[i].iostat);
        /* The close runs after every row, including those whose OPEN failed. */
        close_unit(30, "");
    }
    IOCATCH();
    close_unit(31, "");
    CHECK_LONG(UERR(31), 0, "CLOSE of a unit not connected");
    /* SCRATCH with an empty file name. */
    open_unit(31, "", "SCRATCH", "", "", 0);
    IOCATCH();
    close_unit(31, "KEEP");
    CHECK_LONG(UERR(31), 5002, "a SCRATCH file cannot be kept");
    open_unit(31, SEQ, "OLD", "", "", 0);
    IOCATCH();
    close_unit(31, "JUNK");
    CHECK_LONG(UERR(31), 5002, "bad CLOSE status");
    /* The status is accepted in lower case, and the file is gone afterwards. */
    close_unit(31, "delete");
    CHECK(access(SEQ, 0) != 0, "CLOSE STATUS='DELETE' removes the file");
    IOCATCH();
    vopen_unit(31, SEQ, "NEW", "", "", 0, SHARE, NULL);
    CHECK(UERR(31) == 0 && inqu_opened(31), "OPEN with SHARED");
    IOCATCH();
    /* A keyed READ issued on a unit that was not opened for keyed access. */
    ndxreadf(31, KEYEQ, "key", "(A)", "");
    CHECK_LONG(UERR(31), 5002, "keyed READ: an I/O error, not a crash");
    close_unit(31, "delete");
}

/* Writing a sequential file makes that record the last one; OPEN again, on a connected unit,
 * closes the first file; POSITION='APPEND' goes on at the end. */
static void sequential_files(void)
{
    char text[IO_TEXT], s[8];
    open_unit(30, SEQ, "REPLACE", "", "", 0);
    writef(30, "(A)", "%s \n", "one");
    writef(30, "(A)", "%s \n", "two");
    writef(30, "(A)", "%s \n", "three");
    rewind(UFP(30));
    /* The read starts from the first record after the rewind, so it returns "one". */
    URESETF(30);
    readf(30, "(A)", "%C ", s, 8);
    /* This write follows the read of record 1, so "new" becomes record 2 and the old "two" and
       "three" are dropped. */
    writef(30, "(A)", "%s \n", "new");
    open_unit(30, BIN, "REPLACE", "", "", 0);  /* closes SEQ */
    io_slurp(SEQ, text, sizeof text);
    CHECK_STR(text, "one\nnew", "WRITE after READ ends the file there");
    /* The write goes after "new" instead of replacing the file's contents. */
    open_sequnit(30, SEQ, "OLD", "", "APPEND");
    writef(30, "(A)", "%s \n", "app");
    close_unit(30, "");
    io_slurp(SEQ, text, sizeof text);
    CHECK_STR(text, "one\nnew\napp", "POSITION='APPEND'");
    remove(BIN);
}

/* INQUIRE: answers as gfortran gives them, and CHARACTER answers never overrun a variable. */
static void inquire(void)
{
    /* var holds 20 characters and a NUL. tiny is a 3-character variable with no NUL. */
    char var[21], tiny[3] = {'x', 'x', 'x'};
    open_unit(30, SEQ, "REPLACE", "", "", 0);
    static const struct {
        void (*ask)(int, char *);
        const char *connected, *unconnected;
    } answers[] = {
        {inqu_acc, "SEQUENTIAL", "UNDEFINED"}, {inqu_form, "FORMATTED", "UNDEFINED"},
        {inqu_seq, "YES", "UNKNOWN"},          {inqu_dir, "NO", "UNKNOWN"},
        {inqu_fmt, "YES", "UNKNOWN"},          {inqu_unf, "NO", "UNKNOWN"},
        {inqu_blank, "NULL", "UNDEFINED"},     {inqu_name, SEQ, "unchanged"},
    };
    char want[21];
    for (size_t i = 0; i < RT_COUNT(answers); i++) {
        /* u takes 30 (connected) and 33 (not connected) only. */
        for (int u = 30; u <= 33; u += 3) {
            /* Presetting "unchanged" shows that inqu_name leaves the variable alone for an
               unconnected unit. */
            strcpy(var, "unchanged");
            answers[i].ask(u, var);
            /* Every answer is blank-padded to 20 characters, so it can be compared with want
               formatted by %-20s. */
            strpad(var, ' ', 20);
            snprintf(want, sizeof want, "%-20s", u == 30 ? answers[i].connected : answers[i].unconnected);
            CHECK_STR(var, want, "INQUIRE answer");
        }
    }
    CHECK(inqu_opened(30) && inqu_named(30) && inqu_existu(30), "connected unit");
    CHECK(!inqu_opened(33) && !inqu_named(33) && inqu_existu(33), "unconnected unit");
    CHECK(URECLW(30) == 2147483647 && URECLW(33) == -1, "RECL of sequential and unconnected");
    CHECK(inqu_unit(SEQ) == 30 && inqu_unit("files_test_none.tmp") == -1, "NUMBER of a file");
    CHECK(!inqu_opened(inqu_unit("files_test_none.tmp")), "the -1 unit is not connected");
    /* The name with trailing blanks must still reach the existing file after prep_fn. */
    CHECK(!access(prep_fn("files_test_seq.tmp     "), 0), "EXIST through prep_fn");
    /* "SEQUENTIAL" in a 3-character variable is cut to "SEQ". */
    inqu_acc(30, tiny);
    strpad(tiny, ' ', 3);
    CHECK_MEM(tiny, "SEQ", 3, "a short fixed-length variable gets the answer cut");
    close_unit(30, "delete");
}

/* Unformatted sequential records: gfortran's 4-byte lengths, a record from two calls, reading
 * past the record, BACKSPACE, ENDFILE. */
static void unformatted(void)
{
    /* Each record is a 4-byte length, the data, and the same length again. The first record holds
       1 and 2 (8 bytes). The second holds 128.0D0 (8), 1.5 (4) and 3 (4), 16 bytes in all, so the
       file is 16 + 24 = 40 bytes. */
    static const unsigned char want[] = {
        8,  0, 0, 0, 1, 0, 0, 0, 2, 0, 0,    0,    8, 0, 0,    0,    /* 1, 2 */
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x60, 0x40, 0, 0, 0xc0, 0x3f, /* 128.0D0, 1.5 */
        3,  0, 0, 0, 16, 0, 0, 0};                                   /* 3 */
    unsigned char got[64];
    Int_4 i = 0, j = 0, k = -7;
    float x = 0;
    double d = 0;
    open_unit(32, BIN, "REPLACE", "UNFORMATTED", "", 0);
    fprtunf(UFPw(32), "%li %li ", 1, 2);
    /* The trailing %+ keeps the record open, so the 3 written by the next call lands in the second
       record. */
    fprtunf(UFPw(32), "%lf %f %+", 128.0, 1.5);  /* the record goes on in the next call */
    fprtunf(UFPw(32), "%li ", 3);
    close_unit(32, "");
    size_t n = file_bytes(BIN, got, sizeof got);
    CHECK(n == sizeof want && !memcmp(got, want, n), "record bytes (%zu)", n);

    open_unit(32, BIN, "OLD", "UNFORMATTED", "", 0);
    IOCATCH();
    /* The first record has 8 bytes, so the third integer cannot be read. k keeps -7 and UERR gets
       5016. */
    fscanunf(UFPr(32), "%li %li %li ", &i, &j, &k);
    CHECK(UERR(32) == 5016 && i == 1 && j == 2 && k == -7, "past the record: %d", UERR(32));
    fscanunf(UFPr(32), "%lf ", &d);
    /* The leading %+ continues the record the previous call began reading. */
    fscanunf(UFPr(32), "%+ %f %li ", &x, &k);
    CHECK(d == 128.0 && x == 1.5f && k == 3, "record read in two calls");
    bkspunit(32);
    /* After the second record, two BACKSPACEs return to the start of the first. */
    bkspunit(32);
    fscanunf(UFPr(32), "%li ", &i);
    CHECK_LONG(i, 1, "two BACKSPACEs");
    /* Reading record 1 left the position after it, so ENDFILE cuts the file there: 4 + 8 + 4 = 16
       bytes. */
    endfil(32);
    IOCATCH();
    fscanunf(UFPr(32), "%li ", &i);
    CHECK_LONG(UERR(32), 5008, "READ after ENDFILE");
    bkspunit(32);
    IOCATCH();
    /* BACKSPACE steps back over the end-of-file mark only, so the read meets END (-1) and the
       stream is at EOF. */
    fscanunf(UFPr(32), "%li ", &i);
    CHECK(UERR(32) == -1 && feof(UFP(32)), "BACKSPACE over the end of file, then END");
    close_unit(32, "");
    n = file_bytes(BIN, got, sizeof got);
    CHECK(n == 16, "ENDFILE cut the file after the first record (%zu)", n);
    remove(BIN);
}

/* Direct access: records of RECL bytes without markers, holes read as zeros. */
static void direct_access(void)
{
    /* Records of 8 bytes with no length markers. Record 1 holds 1 and 2, record 2 is a hole of
       zeros, and record 3 holds 7 and 8. */
    static const unsigned char want[] = {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0};
    unsigned char got[64];
    Int_4 i = -7, j = -7, k = -7, o;
    open_unit(33, BIN, "REPLACE", "", "DIRECT", 8);
    o = sprtunf(UBUF(33), "%li %li ", 7, 8);
    /* Record 3 is written first, which leaves record 2 as a hole. */
    fseek_wrt(UFP(33), UOS(33, 3L), URECL(33), UBUF(33));
    o = sprtunf(UBUF(33), "%li ", 1);
    /* o is the offset after the first integer, so 2 goes right after 1 in the buffer. */
    o += sprtunf(UBUF(33) + o, "%li ", 2);
    fseek_wrt(UFP(33), UOS(33, 1L), URECL(33), UBUF(33));
    /* After record 1 the stream sits at 8 bytes: 8/8 + 1 = 2. */
    CHECK_LONG(ftell(UFP(33)) / URECL(33) + 1, 2, "NEXTREC");
    fseek_rd(UFPr(33), UOS(33, 2L), URECL(33), UBUF(33));
    sscanunf(UBUF(33), "%li ", &i);
    sscanunf(UBUF(33), "%+ %li ", &j);
    CHECK(i == 0 && j == 0, "a hole reads as zeros");
    IOCATCH();
    /* The file has 3 records, so record 5 does not exist. */
    fseek_rd(UFPr(33), UOS(33, 5L), URECL(33), UBUF(33));
    CHECK_LONG(UERR(33), 5002, "record past the end");
    IOCATCH();
    fseek_rd(UFPr(33), UOS(33, 3L), URECL(33), UBUF(33));
    /* Three integers need 12 bytes of an 8-byte record: 5016, and k keeps -7. */
    sscanunf(UBUF(33), "%li %li %li ", &i, &j, &k);
    CHECK(UERR(33) == 5016 && i == 7 && j == 8 && k == -7, "READ past RECL: %d", UERR(33));
    IOCATCH();
    o = sprtunf(UBUF(33), "%li %li %li ", 1, 2, 3);
    fseek_wrt(UFP(33), UOS(33, 4L), URECL(33), UBUF(33));
    CHECK_LONG(UERR(33), 5015, "WRITE past RECL");
    close_unit(33, "");
    size_t n = file_bytes(BIN, got, sizeof got);
    CHECK(n == sizeof want && !memcmp(got, want, n), "direct file bytes (%zu)", n);
    (void)o;

    char s[11];
    open_unit(33, BIN, "REPLACE", "FORMATTED", "DIRECT", 6);
    /* I5 gives "   42", and the 6-byte record is padded with one blank. */
    dwritef(33, 2, "(I5)", "%ld \n", 42);
    fseek_wrt(UFP(33), UOS(33, 2L), URECL(33), UBUF(33));
    IOCATCH();
    dwritef(33, 1L, "(A)", "%s \n", "abcdefgh");
    fseek_wrt(UFP(33), UOS(33, 1L), URECL(33), UBUF(33));
    /* The error on the 8-character record is reported by fseek_wrt, not by dwritef. */
    CHECK_LONG(UERR(33), -2, "formatted record longer than RECL, after the record's write");
    dwritef(33, 1L, "(A)", "%s \n", "abcd");
    fseek_wrt(UFP(33), UOS(33, 1L), URECL(33), UBUF(33));
    dreadf(33, 2L, "(A)", "%C ", s, 10);
    /* The 6-byte record "   42 " is blank-padded to 10 characters. */
    CHECK_MEM(s, "   42     ", 10, "formatted direct READ");
    close_unit(33, "");
    n = file_bytes(BIN, got, sizeof got);
    /* Each record occupies exactly its 6 bytes: "abcd" plus two blanks, then "   42 ". */
    CHECK(n == 12 && !memcmp(got, "abcd     42 ", 12), "formatted direct file: no newlines");
    remove(BIN);
}

/* The inline OPEN and CLOSE: the generated code fills the entry, fopen's and fclose's the
 * stream itself, and the transfers in between use the unit as any other. */
static void inline_open_close(void)
{
    char text[IO_TEXT];
    /* The entry is filled first. Opening with r+ keeps an existing file, and w+ creates the file
       when r+ fails. */
    ini_unitstru(34, SEQ, "", "", 0);
    Uf77typ(34) = UNKNOWN;
    if ((Ufp(34) = fopen(SEQ, "r+")) == NULL) {
        if ((Ufp(34) = fopen(SEQ, "w+")) == NULL) UERR(34) = UNABLE_TO_OPEN_UNKNOWN;
    }
    writef(34, "(A)", "%s \n", "inline");
    CHECK(UERR(34) == 0 && inqu_opened(34) && !strcmp(UFNAME(34), SEQ), "inline OPEN");
    /* Only a stream that is not preconnected is closed. A SCRATCH file is also removed. */
    if (UFP(34) && !UPREOPEN(34)) {
        fclose(UFP(34));
        if (UF77TYP(34) == SCRATCH) {
            if (remove(UFNAME(34))) UERR(34) = UNABLE_TO_DELETE;
        }
        reset_unit(34);
    }
    /* After reset_unit the unit reads as not connected, with UPREOPEN set. */
    CHECK(!inqu_opened(34) && UPREOPEN(34), "inline CLOSE");
    io_slurp(SEQ, text, sizeof text);
    CHECK_STR(text, "inline", "written through the inline OPEN");
    remove(SEQ);
}

/* BACKSPACE over formatted records, also a last record without its newline. */
static void backspace_formatted(void)
{
    char s[4];
    FILE *f = fopen(SEQ, "wb");
    /* The last record, "cc", has no newline. */
    fputs("aa\nbb\ncc", f);
    fclose(f);
    open_unit(30, SEQ, "OLD", "", "", 0);
    readf(30, "(A)", "%C ", s, 2);
    readf(30, "(A)", "%C ", s, 2);
    readf(30, "(A)", "%C ", s, 2);
    /* After three reads, one BACKSPACE returns to the start of "cc". */
    bkspunit(30);
    readf(30, "(A)", "%C ", s, 2);
    CHECK_MEM(s, "cc", 2, "BACKSPACE over the last record");
    bkspunit(30);
    bkspunit(30);
    readf(30, "(A)", "%C ", s, 2);
    CHECK_MEM(s, "bb", 2, "two BACKSPACEs");
    bkspunit(30);
    bkspunit(30);
    /* From after "bb", two BACKSPACEs reach the start of the file. The third leaves the position
       there. */
    bkspunit(30);
    readf(30, "(A)", "%C ", s, 2);
    CHECK_MEM(s, "aa", 2, "BACKSPACE at the start stays there");
    close_unit(30, "delete");
}

int main(int argc, char *argv[])
{
    /* f77ini runs before any unit is used. */
    f77ini(argc, argv);
    open_close_status();
    sequential_files();
    inquire();
    unformatted();
    direct_access();
    inline_open_close();
    backspace_formatted();
    return rt_finish();
}
