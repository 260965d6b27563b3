/* tests/runtime/units_test.c - program start and end, the unit table, implicit OPEN, the
 * IOCATCH protocol and how an uncaught error ends the program. */
#include <sys/wait.h>
#include <unistd.h>

#include "io_rows.h"
#include "rt_check.h"

/* A program's own BLOCK DATA unit replaces the library's empty one; the others stay empty. */
static int blockdata_ran;
void blkdata2(void) { blockdata_ran++; }

static void start(int argc, char *argv[])
{
    f77ini(argc, argv);
    CHECK_LONG(blockdata_ran, 1, "f77ini runs the BLOCK DATA units once");
    CHECK(kv_argc() == argc && kv_argv() == argv, "f77ini keeps the arguments");
    CHECK(UFP(STDIN_UNIT) == stdin && UFP(5) == stdin, "unit 5 and * on input: stdin");
    CHECK(UFP(STDOUT_UNIT) == stdout && UFP(6) == stdout, "unit 6 and * on output: stdout");
    CHECK(UFP(0) == stderr, "unit 0: stderr");
    CHECK(&UERR(STDOUT_UNIT) == &UERR(6), "* shares unit 6's state");
    CHECK(UPREOPEN(6) && UPREOPEN(0), "standard streams are preconnected");
}

/* An unconnected or invalid unit never hands the generated code a NULL stream. */
static void dummy_stream(void)
{
    FILE *fp = UFP(77);
    CHECK(fp != NULL && !feof(fp) && !ferror(fp), "unconnected unit: a harmless stream");
    rewind(UFP(77));
    URESETF(77);
    CHECK(ftell(UFP(77)) == 0 && fseek(UFP(77), UOS(77, 3), SEEK_SET) == 0, "positioning it is safe");
    CHECK(UFP(-4) != NULL && UFP(KV_MAXUNITS + 50) != NULL, "invalid units too");
    IOCATCH();
    writef(-4, "(I3)", "%ld \n", 1);
    CHECK_LONG(UERR(-4), 5005, "a WRITE on an invalid unit");
    IOCATCH();
    fprintf(UFPw(-4), "%ld \n", 1L);
    CHECK_LONG(UERR(-4), 5005, "a list-directed WRITE on an invalid unit");
    CHECK(!inqu_opened(77) && URECL(77) == 1, "still not connected");
}

/* A unit used without OPEN is connected to fort.N, created if need be, as gfortran does. */
static void implicit_open(void)
{
    char text[IO_TEXT];
    Int_4 n = 5;
    remove("fort.12");
    remove("fort.13");
    writef(12, "('n=',I2)", "%ld \n", 7);
    fprintf(UFPw(12), "%ld \n", 8L);  /* a list-directed WRITE goes to the same file */
    close_unit(12, "");
    io_slurp("fort.12", text, sizeof text);
    CHECK_STR(text, "n= 7\n8 ", "fort.12");
    IOCATCH();
    fscanld(UFPr(13), "%ld ", &n);
    CHECK(scanlderr() == -1 && n == 5 && access("fort.13", 0) == 0, "READ of a new fort.13: END");
    close_unit(13, "");
    remove("fort.12");
    remove("fort.13");
}

/* The debugging unit writes to debug_fp, the special unit to _spec_fp, whatever they are. */
static void special_units(void)
{
    char text[IO_TEXT];
    FILE *saved = debug_fp, *f = fopen("units_test.tmp", "w");
    debug_fp = f;
    writef(DEBUG_UNIT, "(A,I2)", "%s %ld \n", "dbg", 1);
    FILE *spec = _spec_fp;
    _spec_fp = f;
    writef(SPEC_UNIT, "(A)", "%s \n", "spec");
    fclose(f);
    debug_fp = saved;
    _spec_fp = spec;
    io_slurp("units_test.tmp", text, sizeof text);
    CHECK_STR(text, "dbg 1\nspec", "DEBUG_UNIT and SPEC_UNIT");
    remove("units_test.tmp");
}

/* IOCATCH covers the next statement only; continuation calls keep their statement's status. */
static void catch_protocol(void)
{
    Int_4 i = 0, j = 0;
    io_put("units_test.tmp", "1 2");
    open_unit(10, "units_test.tmp", "OLD", "", "", 0);
    IOCATCH();
    fscanld(UFPr(10), "%ld ", &i);
    fscanld(UFPr(10), "%+ %ld %ld ", &j, &i);  /* the list split in two: still one READ */
    CHECK(scanlderr() == -1 && j == 2, "END met in the continuation: %d", scanlderr());
    rewind(UFP(10));
    URESETF(10);
    IOCATCH();
    fprintf(UFPw(6), "%s", "");  /* the flag goes with the list-directed WRITE */
    CHECK_LONG(UERR(6), 0, "list-directed WRITE status");
    readf(10, "(I2)", "%ld ", &i);  /* not caught, and no error */
    CHECK_LONG(i, 1, "READ after the WRITE");
    close_unit(10, "");
    remove("units_test.tmp");
}

/* Runs body in a child process; returns its exit status and its standard error text. */
static int in_child(void (*body)(void), char *err, size_t n)
{
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        body();
        exit(0);
    }
    close(pipefd[1]);
    ssize_t got = read(pipefd[0], err, n - 1);
    err[got > 0 ? got : 0] = '\0';
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

static void read_past_end(void)
{
    Int_4 i;
    io_put("units_test.tmp", "");
    open_unit(10, "units_test.tmp", "OLD", "", "", 0);
    readf(10, "(I2)", "%ld ", &i);
    readf(10, "(I2)", "%ld ", &i);
}

static void flag_not_left_over(void)
{
    IOCATCH();
    fprintf(UFPw(6), "%s", "");
    writef(6, "(F5.1)", "%ld \n", 1);  /* a new statement: not caught */
}

static void write_then_fail(void)
{
    writef(10, "(I3)", "%ld \n", 42);  /* fort.10: flushed before the program ends */
    writef(6, "(I3)", "%lg \n", 1.0);
}

static void uncaught_errors(void)
{
    char err[1024], text[IO_TEXT];
    CHECK_LONG(in_child(read_past_end, err, sizeof err), 2, "uncaught END: exit status 2");
    CHECK(strstr(err, "Fortran runtime error: End of file") != NULL, "message: %s", err);
    CHECK_LONG(in_child(flag_not_left_over, err, sizeof err), 2, "IOCATCH does not outlive its statement");
    CHECK(strstr(err, "Expected REAL for item 1") != NULL, "message: %s", err);
    remove("fort.10");
    CHECK_LONG(in_child(write_then_fail, err, sizeof err), 2, "uncaught format error");
    io_slurp("fort.10", text, sizeof text);
    CHECK_STR(text, " 42", "units are flushed before the program ends");
    remove("fort.10");
    remove("units_test.tmp");
}

/* clos_units closes what the program opened, leaves the standard streams open, and may run
 * twice (STOP, then the exit handler). */
static void program_end(void)
{
    char text[IO_TEXT];
    open_unit(20, "units_test.tmp", "", "", "", 0);
    writef(20, "(A)", "%s \n", "kept");
    clos_units();
    clos_units();
    io_slurp("units_test.tmp", text, sizeof text);
    CHECK_STR(text, "kept", "unit 20 written out");
    CHECK(!inqu_opened(20) && inqu_opened(6) && inqu_opened(5), "20 closed, 5 and 6 open");
    writef(6, "(A)", "%s \n", "stdout still works");
    remove("units_test.tmp");
    pause_chr = 'x';  /* PAUSE stores the key read here */
}

int main(int argc, char *argv[])
{
    start(argc, argv);
    dummy_stream();
    implicit_open();
    special_units();
    catch_protocol();
    uncaught_errors();
    program_end();
    return rt_finish();
}
