/* runtime/start_end.c - program start and end: f77ini, clos_units, the arguments, PAUSE. */
#include <stdlib.h>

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
