/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*READ: list-directed and formatted, the short form, an empty list, a list that starts
 *with an implied DO, and the split of a list whose later item is addressed by an earlier
 *value (the substring bounds of S depend on N).
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[10+1], c[4+1];
	long int n, k;
	float x;
	static F77FMT _fmts[] = {
	  100, "(i5,a)",
	  0L,"" };

	f77ini(argc,argv);
	fscanld( UFPr(5), "%ld %f ", &n, &x );
	readf( STDIN_UNIT, FMTR(100), "%ld %R ", &k, c,4 );
	readf( STDIN_UNIT, FMTR(100), "%ld ", &k );
	fscanld( stdin, "%ld ", &n );
	fscanld( stdin, "%+ %C ", s+0,min(n,10) );
	readf( 5, FMTR(100), "" );
	fscanld( UFPr(5), "" );
	for( k=1; k <= n; k++ ){
		fscanld( UFPr(5), "%+ %ld ", &k );
	}
	fscanld( UFPr(5), "%+ %f ", &x );
	readf( 5, "(a)", "%R ", s,10 );
	clos_units();
	exit(0);
}
