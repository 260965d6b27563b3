/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=f*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FXV=f: variable format expressions become %hd in the stored text, and each transfer
 *first fills _ftmp with the expressions' values (a % of the text doubled, the write
 *bounded by the size of _ftmp).
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char _ftmp[1319+1];
	long int n, i;
	float x;
	static F77FMT _fmts[] = {
	  100, "(i%hd,'5%%',f%hd.%hd)", /*%d: n,n+2,n*/
	  0L,"" };

	f77ini(argc,argv);
	snprintf( _ftmp, sizeof(_ftmp), FMTR(100), (short)n, (short)(n + 2),
	  (short)n );
	writef( 6, _ftmp, "%ld %g \n", i, x );
	snprintf( _ftmp, sizeof(_ftmp), "(i%hd)", (short)(n*2) );
	writef( 6, _ftmp, "%ld \n", i );
	clos_units();
	exit(0);
}
