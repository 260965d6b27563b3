/* runtime/start_end.c - program start and end: f77ini, clos_units, the arguments, STOP and
 * PAUSE. */
#include <fenv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"
#include "kvrt.h"

int pause_chr;

static int saved_argc;
static char **saved_argv;

int kv_argc(void) { return saved_argc; }
char **kv_argv(void) { return saved_argv; }

static void at_exit(void) { clos_units(); }

/* First statement of the main program: arguments, the preconnected units 0, 5 and 6, and the
 * BLOCK DATA units. Every unit is finished when the program ends, however it ends. */
void f77ini(int argc, char *argv[])
{
    static int done;
    saved_argc = argc;
    saved_argv = argv;
    if (!debug_fp) debug_fp = stderr;
    kv_io_init();
    if (done) return;
    done = 1;
    atexit(at_exit);
    blk_data();
    blkdata0();
    blkdata1();
    blkdata2();
    blkdata3();
    blkdata4();
}

/* STOP and the end of the main program: every unit the program opened is finished and closed
 * (SCRATCH files deleted); standard input, output and error stay open for the text that follows. */
void clos_units(void) { kv_close_all(); }

/* The floating-point exceptions signalling when the program stops, as gfortran names them (the
 * inexact result is not reported). Denormal operands have no fenv.h flag: SSE's MXCSR holds it. */
static const struct {
    int flag;
    const char *name;
} fp_flags[] = {
    {FE_INVALID, "IEEE_INVALID_FLAG"},
    {FE_DIVBYZERO, "IEEE_DIVIDE_BY_ZERO"},
    {FE_OVERFLOW, "IEEE_OVERFLOW_FLAG"},
    {FE_UNDERFLOW, "IEEE_UNDERFLOW_FLAG"},
};

static int denormal_signalling(void) {
#ifdef __SSE__
    return __builtin_ia32_stmxcsr() & 0x2;
#else
    return 0;
#endif
}

static void note_fp_exceptions(void) {
    int any = fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW);
    if (!any && !denormal_signalling()) return;
    fputs("Note: The following floating-point exceptions are signalling:", stderr);
    for (size_t i = 0; i < sizeof fp_flags / sizeof fp_flags[0]; ++i)
        if (any & fp_flags[i].flag) fprintf(stderr, " %s", fp_flags[i].name);
    if (denormal_signalling()) fputs(" IEEE_DENORMAL", stderr);
    fputc('\n', stderr);
}

/* STOP with -IO=s: every unit finished, the signalling exceptions noted, "STOP text" on standard
 * error (nothing for a plain STOP, text NULL), and the code as exit status (the system keeps its
 * low 8 bits). */
void kv_stop(const char *text, Int_4 status) {
    clos_units();
    fflush(stdout);
    note_fp_exceptions();
    if (text) fprintf(stderr, "STOP %s\n", text);
    exit((int)status);
}

/* PAUSE with -IO=s: "PAUSE text" and the prompt on standard error; a line reading exactly "go"
 * resumes, any other line or the end of input ends the program with status 0. */
void kv_pause(const char *text) {
    static const char GO[] = "go\n";
    fflush(stdout);
    fprintf(stderr, "PAUSE %s\n", text);
    fputs("To resume execution, type go.  Other input will terminate the job.\n", stderr);
    int c, n = 0, same = 1;
    while ((c = getchar()) != EOF) {
        same = same && n < 3 && c == GO[n];
        ++n;
        if (c == '\n') break;
    }
    if (!same || n != 3) exit(0);
    fputs("RESUMED\n", stderr);
}
