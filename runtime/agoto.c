/* runtime/agoto.c - the stop of an assigned GO TO that finds no label for its variable's value. */
#include "kvrt.h"

#include <stdio.h>
#include <stdlib.h>

void f_badgoto(Int_4 value) {
    clos_units();
    fprintf(stderr, "assigned GO TO: the variable holds %ld, none of its labels\n", (long)value);
    exit(2);
}
