/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=m fx=m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Two files that include defs.inc: its header is written once, by
 *the first routine that used it; each C file includes it once,
 *before the declarations of that routine. defs.inc includes sizes.inc,
 *whose header comes first.
 */
#include <kvio.h>
#include "sizes.h"
#include "defs.h"

main( int argc, char *argv[] )
{
	void sub();

	f77ini(argc,argv);
	blk.k = N;
	sub();
	clos_units();
	exit(0);
}
