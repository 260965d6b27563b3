/* runtime/g77_intrinsics.c - the g77 functions and subroutines of the random numbers, the
 * command line, the environment and the process: RAND, IRAND, SRAND, IARGC, GETARG, GETENV,
 * SYSTEM, FLUSH and EXIT. */
#include "kvlib.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* The minimal standard multiplicative generator: x' = 16807 x mod (2^31 - 1), x in
 * 1..2^31-2. */
enum { KV_RAND_MODULUS = 2147483647, KV_RAND_START = 1 };
static uint32_t rand_state = KV_RAND_START;

static void seed(Int_4 s) {
    uint32_t x = (uint32_t)s % KV_RAND_MODULUS;
    rand_state = x ? x : KV_RAND_START;
}

static uint32_t next_number(Int_4 flag) {
    if (flag == 1) rand_state = KV_RAND_START;
    else if (flag != 0) seed(flag);
    rand_state = (uint32_t)((uint64_t)rand_state * 16807 % KV_RAND_MODULUS);
    return rand_state;
}

Int_4 kv_irand(Int_4 flag) { return (Int_4)(next_number(flag) - 1); }
double kv_rand(Int_4 flag) { return (float)((next_number(flag) - 1) / 2147483647.0); }
void kv_srand(const Int_4 *s) { seed(*s); }

Int_4 kv_iargc(void) { return kv_argc() > 0 ? kv_argc() - 1 : 0; }

void kv_getarg(const Int_4 *n, char *arg, int arg_l) {
    kv_store_text(arg, arg_l, *n >= 0 && *n < kv_argc() ? kv_argv()[*n] : "");
}

char *kv_trimmed(const char *s, int len) {
    while (len > 0 && s[len - 1] == ' ') len--;
    char *c = malloc((size_t)len + 1);
    if (!c) return NULL;
    memcpy(c, s, (size_t)len);
    c[len] = 0;
    return c;
}

void kv_getenv(const char *name, int name_l, char *value, int value_l) {
    char *n = kv_trimmed(name, name_l);
    const char *v = n ? getenv(n) : NULL;
    kv_store_text(value, value_l, v ? v : "");
    free(n);
}

void kv_system(const char *cmd, int cmd_l, Int_4 *status) {
    char *c = kv_trimmed(cmd, cmd_l);
    fflush(NULL);
    int rc = c ? system(c) : -1;
    free(c);
    if (status) *status = rc;
}

void kv_flush(const Int_4 *unit) {
    (void)unit;
    fflush(NULL);
}

void kv_exit(const Int_4 *status) {
    clos_units();
    exit(status ? (int)*status : 0);
}
