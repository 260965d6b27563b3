/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=m out=out*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*With -OUT the header goes beside the C file, in the -OUT folder.*/
#include <kvio.h>
#include "x.h"

main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	fprintf( stdout, "%ld \n", NX );
	clos_units();
	exit(0);
}
