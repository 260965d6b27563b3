/* tests/runtime/errors_test.c - what bad data gets: for each class of error the IOSTAT value a
 * statement with IOSTAT= sees, and, without it, the message on standard error (naming the unit,
 * the file and the record) and the exit status 2 of the program it stops. */
#include <sys/wait.h>
#include <unistd.h>

#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "errors_test.tmp";
static const char *const ERRS = "errors_test.err";

static long i4;
static double r8;
static char c6[6];
static NAMELIST grp[] = {{NULL, "k", LONG, 0, 1, 1}};

/* the statements, after the file is written and unit 10 opened on it */
static void int_field(void) { readf(10, "(I3)", "%ld ", &i4); }
static void int_second_record(void) { readf(10, "(I3/I3)", "%ld %+ %ld ", &i4, &i4); }
static void real_field(void) { readf(10, "(F6.0)", "%lf ", &r8); }
static void logical_field(void) { readf(10, "(L3)", "%lt ", &i4); }
static void list_int(void) { fscanld(UFPr(10), "%ld %lf ", &i4, &r8); }
static void list_real(void) { fscanld(UFPr(10), "%ld %lf ", &i4, &r8); }
static void missing_record(void) { readf(10, "(I3)", "%ld ", &i4); }
static void namelist_name(void) { readnamelist(10, "grp", grp, 1); }
static void direct_missing(void) { dreadf(11, 3L, "(A6)", "%C ", c6, 6); }
static void direct_long(void)
{
    dwritef(11, 1L, "(A9)", "%s \n", "TOOLONG");
    fseek_wrt(UFP(11), UOS(11, 1L), URECL(11), UBUF(11));
}
static void direct_unf_long(void)
{
    long o = sprtunf(UBUF(11), "%li %li %li ", 1L, 2L, 3L);
    fseek_wrt(UFP(11), UOS(11, 2L), URECL(11), UBUF(11));
    (void)o;
}
static void unf_marker(void) { fscanunf(UFPr(12), "%li ", &i4); }
static void open_missing(void) { open_unit(13, "no/such/dir/file", "OLD", "", "", 0); }
static int catching;  /* the row runs with IOSTAT=: each of its statements */
static void full_disk(void)
{
    writef(14, "(I5)", "%ld \n", 1L);  /* the record waits in the stream's buffer */
    if (catching) IOCATCH();
    close_unit(14, "");
}

typedef struct {
    const char *file;    /* the text of unit 10's file */
    void (*run)(void);
    int iostat;
    const char *message; /* what standard error holds without IOSTAT= */
} err_row;

static const err_row rows[] = {
    {" 12\n1x3\n", int_second_record, 5010,
     "At (unit = 10, file = 'errors_test.tmp', record = 2)\nFortran runtime error: Bad value during integer read"},
    {"+\n", int_field, 5010, "record = 1)\nFortran runtime error: Bad value during integer read"},
    {"1.2.3\n", real_field, 5010, "Fortran runtime error: Bad value during floating point read"},
    {" X \n", logical_field, 5010, "Fortran runtime error: Bad value during logical read"},
    {"12a 1.5\n", list_int, 5010, "Fortran runtime error: Bad integer for item 1 in list input"},
    {"12 1.5.\n", list_real, 5010, "Fortran runtime error: Bad real number in item 2 of list input"},
    {"", missing_record, -1, "Fortran runtime error: End of file"},
    {" &grp k=1, nosuch=2 /\n", namelist_name, 5010,
     "Fortran runtime error: Cannot match namelist object name NOSUCH"},
    {"", direct_missing, 5002,
     "(unit = 11, file = 'errors_test.dat', record = 3)\nFortran runtime error: Non-existing record number 3"},
    {"", direct_long, -2, "(unit = 11, file = 'errors_test.dat', record = 1)\nFortran runtime error: End of record"},
    {"", direct_unf_long, 5015, "Fortran runtime error: Write exceeds length of DIRECT access record"},
    {"", unf_marker, 5017, "(unit = 12, file = 'errors_test.bin')\nFortran runtime error: Unformatted file structure has been corrupted"},
    {"", open_missing, 2, "Fortran runtime error: Cannot open file 'no/such/dir/file': No such file or directory"},
    {"", full_disk, 28,
     "(unit = 14, file = '/dev/full', record = 1)\nFortran runtime error: Cannot close: No space left on device"},
};

/* the units of a row: 10 on the row's text, 11 direct (formatted, RECL 6, two records; or
 * unformatted, RECL 8), 12 unformatted whose first record claims more bytes than the file has */
static void set_up(const err_row *r)
{
    static const unsigned char bad[] = {0xff, 0xff, 0xff, 0x7f, 1, 0, 0, 0};
    FILE *f = fopen(PATH, "wb");
    fputs(r->file, f);
    fclose(f);
    open_unit(10, PATH, "OLD", "", "", 0);
    if (r->run == direct_unf_long) {
        open_unit(11, "errors_test.dat", "REPLACE", "UNFORMATTED", "DIRECT", 8);
    } else {
        open_unit(11, "errors_test.dat", "REPLACE", "FORMATTED", "DIRECT", 6);
        dwritef(11, 1L, "(A/A)", "%s %s \n", "ONE", "TWO");
        fseek_wrt(UFP(11), UOS(11, 1L), URECL(11), UBUF(11));
    }
    f = fopen("errors_test.bin", "wb");
    fwrite(bad, 1, sizeof bad, f);
    fclose(f);
    open_unit(12, "errors_test.bin", "OLD", "UNFORMATTED", "", 0);
    if (r->run == full_disk) open_unit(14, "/dev/full", "OLD", "", "", 0);
}

static int caught_status(const err_row *r)
{
    set_up(r);
    IOCATCH();
    catching = 1;
    r->run();
    catching = 0;
    int u = r->run == direct_missing || r->run == direct_long || r->run == direct_unf_long ? 11
            : r->run == unf_marker ? 12 : r->run == open_missing ? 13 : r->run == full_disk ? 14
            : 10;
    int ios = r->run == list_int || r->run == list_real ? scanlderr() : UERR(u);
    for (int k = 10; k <= 14; k++) {
        IOCATCH();
        close_unit(k, "");
    }
    return ios;
}

/* the row without IOSTAT= in a child process: its exit status and standard error */
static int stopped(const err_row *r, char *err, size_t n)
{
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(ERRS, "w", stderr)) _exit(99);
        set_up(r);
        r->run();
        fflush(stderr);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    io_slurp(ERRS, err, n);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* PRINT to standard output on a full disk: the end of the program finds it and stops with 2 */
static void full_standard_output(void)
{
    char err[IO_TEXT];
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(ERRS, "w", stderr) || !freopen("/dev/full", "w", stdout)) _exit(99);
        writef(STDOUT_UNIT, "(A)", "%s \n", "lost");
        exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    io_slurp(ERRS, err, sizeof err);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 2 &&
              strstr(err, "Fortran runtime error: Cannot write: No space left on device"),
          "standard output on /dev/full: status %d, stderr \"%s\"", status, err);
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    grp[0].obj = &i4;
    char err[IO_TEXT];
    for (size_t k = 0; k < RT_COUNT(rows); k++) {
        const err_row *r = &rows[k];
        CHECK_LONG(caught_status(r), r->iostat, r->message);
        int status = stopped(r, err, sizeof err);
        CHECK(status == 2 && strstr(err, r->message), "row %zu: status %d, stderr \"%s\"", k, status, err);
    }
    full_standard_output();
    remove(PATH);
    remove(ERRS);
    remove("errors_test.dat");
    remove("errors_test.bin");
    return rt_finish();
}
