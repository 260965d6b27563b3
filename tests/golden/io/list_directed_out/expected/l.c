/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=bs*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*List-directed output goes to fprintf with a format built from the items: constants in the
 *format, LOGICAL through TorF, COMPLEX through ZPAIR, the record ended after a loop.
 */
#include <kvio.h>
#include <complx.h>

main( int argc, char *argv[] )
{
	char s[6+1];
	LOGICAL32 l;
	byte b;
	short int k2;
	long int n;
	dbl_long k8;
	float x;
	double d;
	complexf z;

	f77ini(argc,argv);
	fprintf( stdout, "N= %ld %g %g \n", n, x, d );
	fprintf( stdout, "%c (%g,%g) %s 100%% \"done\" \n", TorF(l), ZPAIR(z),
	  s );
	fprintf( UFPw(6), "%hd %lld %d \n", k2, k8, b );
	fprintf( stdout, "I= " );
	for( n=1; n <= 3; n++ ){
		fprintf( stdout, "%ld ", n );
	}
	fputc( '\n', stdout );
	fprintf( stdout, "\n" );
	clos_units();
	exit(0);
}
