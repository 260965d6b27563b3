/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: io=p w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=p: a WRITE whose FORMAT is known is written as fprintf with the FORMAT converted;
 *a FORMAT not seen yet keeps the run-time form.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[8+1];
	LOGICAL32 l;
	long int i;
	float a, x;
	double d;
	static F77FMT _fmts[] = {
	  10, "('A=',f8.2)",
	  100, "(1x,i5,f10.3)",
	  300, "(i3,2(1x,e12.4),a,l2,' 5%',3x,g10.3/'next',$)",
	  400, "(i4)",
	  0L,"" };

	f77ini(argc,argv);
	fprintf( UFPw(6), "A=%8.2f\n", a );
	fprintf( UFPw(6), " %5ld%10.3f\n", i, x );
	fprintf( UFPw(6), "%3ld %12.4e %12.4e%s%2c 5%%   %10.3g\nnext",
	  i, d, x, s, TorF(l), d );
	fprintf( UFPw(6), "%5ld%4.4s\n", i, s );
	writef( 6, FMTR(400), "%ld \n", i );
	for( i=1; i <= 3; i++ ){
		fprintf( UFPw(6), " %5ld%10.3f", i, x );
	}
	fprintf( UFPw(6), "\n" );
	clos_units();
	exit(0);
}
