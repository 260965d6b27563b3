/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Formatted output: the FORMAT table in order of first appearance (a reference before its
 *definition, a label never defined), Hollerith and quoted text, a CHARACTER constant
 *format, a record ended after an implied DO, a FORMAT split over C lines.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[8+1];
	long int i, n;
	float x;
	static F77FMT _fmts[] = {
	  100, "(i5,f10.3)",
	  200, "(' X=','HELLO','it''s \"q\" \\',a)",
	  300, "?missing format?",
	  400, "(1x,'A LONG FORMAT WHOSE TEXT RUNS PAST SIXTY COLUMNS',i5,'AND ON',\
2x,i6/'NEXT RECORD',f12.4,'MORE TEXT AFTER IT',e15.6)",
	  0L,"" };

	f77ini(argc,argv);
	writef( 6, FMTR(100), "%ld %g \n", i, x );
	writef( STDOUT_UNIT, FMTR(200), "%s \n", s );
	writef( STDOUT_UNIT, "(i5,a)", "%ld %s \n", n, s );
	writef( 6, FMTR(100), "%ld ", n );
	for( i=1; i <= n; i++ ){
		wrtfmt( 6, "%ld %g ", i, x );
	}
	wrtfmt( 6, "\n" );
	writef( 6, FMTR(300), "\n" );
	writef( STDOUT_UNIT, FMTR(400), "%ld \n", i );
	clos_units();
	exit(0);
}
