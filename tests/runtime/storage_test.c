/* tests/runtime/storage_test.c - allocatable array status, external block storage, VAX
 * descriptors, and the end of a program whose allocation failed. */
#include <kvrt.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rt_check.h"

static void array_status(void) {
    floatptra a = {0};
    CHECK(!ALLOCATED(a), "a descriptor initialised ={0} is not allocated");
    a.u0 = 10;
    a.l0 = 1;
    a.p = calloc(10, sizeof(float));
    CHECK(ALLOCATED(a) && ASSOCIATED(a), "allocated");
    CHECK(ASSOCIATED(a, a.p) && !ASSOCIATED(a, a.p + 1), "ASSOCIATED with a target");
    free((void *)a.p);
    a.p = NULL;
    CHECK(!ALLOCATED(a) && !ASSOCIATED(a, NULL), "deallocated");
}

static void external_blocks(void) {
    Int_4 *a = gextini("blka", 4 * sizeof(Int_4));
    CHECK(a && a[0] == 0 && a[3] == 0, "a new block is zero-filled");
    a[2] = 42;
    Int_4 *again = gextini("blka", 2 * sizeof(Int_4));
    CHECK(again == a && again[2] == 42, "the same name gives the same storage");
    CHECK(gextini("blka", 8 * sizeof(Int_4)) == NULL, "a larger request for a block in use fails");
    CHECK(gextini("blkb", 4) != (void *)a, "another name gives other storage");
}

static void vax_descriptors(void) {
    vaxdescr _des0, _des1, _des2;
    char c[9] = "ABCDEFGH";
    double d = 1;
    Int_4 arr[5];
    vaxdescr *p = DESCRC(_des0, c + 2, 3);
    CHECK(p == &_des0 && p->len == 3 && p->addr == c + 2 && p->dtype == DTYPE_T, "DESCRC");
    p = DESCRS(_des1, "HELLO");
    CHECK(p->len == 5 && !memcmp(p->addr, "HELLO", 5), "DESCRS takes the string's length");
    p = DESCRD(_des2, &d);
    CHECK(p->len == sizeof d && p->addr == (char *)&d && p->dtype == DTYPE_D, "DESCRD");
    p = DESCRA(_des2, arr, sizeof(arr) / sizeof(Int_4), DTYPE_L);
    CHECK(p->len == 5 && p->addr == (char *)arr && p->dtype == DTYPE_L, "DESCRA");
}

static void failed_allocation(void) {
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);
        memerr("unable to allocate object in sub()");
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 1, "memerr stops the program, status 1");
}

int main(void) {
    array_status();
    external_blocks();
    vax_descriptors();
    failed_allocation();
    return rt_finish();
}
