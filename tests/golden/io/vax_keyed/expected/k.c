/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=ne*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*VAX indexed files: OPEN with KEY=, keyed READ, REWRITE, DELETE, FIND and UNLOCK.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	char keyv[8+1];
	long int n;

	f77ini(argc,argv);
	ndxopen_unit( 10, "i.dat", "", "", "INDEXED", 0, SHARE, NULL, 1,
	  8, ASCEND );
	ialtkey( 10, 9, 12, DESCEND );
	ndxfscanunf( UFPr(10), KEYEQ, keyv, "%li ", &n );
	indxreadf( 10, KEYGT, n, "(i5)", "%ld ", &n );
	rewritef( 10, "(i5)", "%ld \n", n );
	ndx_delete( 10 );
	rel_delete( 11, n );
	fseek( UFP(11), UOS(11,n), SEEK_SET );
	if( unit_s[11].assocvar )
		*unit_s[11].assocvar = n;
	n = UERR(11);
	rec_unlock( 10 );
	clos_units();
	exit(0);
}
