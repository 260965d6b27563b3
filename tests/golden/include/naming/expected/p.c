/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=m fx=m no=c w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Header names: beside the primary source whatever directory the
 *INCLUDE names; a.inc and a.for both map to a.h, the second gets
 *a.h0; params.h would overwrite itself and gets params.h0; tab.inc is
 *renamed by incfname.tbl (not inc/deep/tab.inc, another file of
 *that name, which gets its own header); guards from identifier
 *characters only, unique in the run; a path that could end a C comment is defused.
 *With -NO=c the include files' comments stay out of the headers.
 */
#include <kvio.h>
#include "mytab.h"
#include "x.h"
#include "a.h"
#include "a.h0"
#include "params.h0"
#include "y.h"
#include "odd-name.v2.h"
#include "tab.h"

main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	fprintf( stdout, "%ld \n", NX + NA + NB + NP + NY + NO + NT + NT2 );
	clos_units();
	exit(0);
}
