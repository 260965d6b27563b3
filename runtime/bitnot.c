/* runtime/bitnot.c - NOT, the bitwise complement (-FX=m). Alone in its file, so that a
 * program with a routine of its own named not links that one instead. */
#include "kvrt.h"

Int_4 not(Int_4 i) { return ~i; }
