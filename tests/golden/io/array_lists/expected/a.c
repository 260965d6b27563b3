/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Arrays in I/O lists: implied DOs (nested), a READ split where an element is addressed
 *by a value read before it, whole arrays passed at once or element by element, and the
 *braces around the calls of a logical IF's body.
 */
#include <kvio.h>
#include <complx.h>

main( int argc, char *argv[] )
{
	char c[5][4], _s0[16+1];
	long int i, j, n, _n;
	float x[10], b[4][3];
	complexf z[2];
	static F77FMT _fmts[] = {
	  100, "(5f8.2)",
	  0L,"" };

	f77ini(argc,argv);
	writef( 6, FMTR(100), "" );
	for( i=1; i <= n; i++ ){
		wrtfmt( 6, "%g ", x[i - 1] );
	}
	for( j=1; j <= n; j++ ){
		for( i=1; i <= 3; i++ ){
			wrtfmt( 6, "%g ", b[j - 1][i - 1] );
		}
	}
	wrtfmt( 6, "\n" );
	fscanld( UFPr(5), "%ld ", &n );
	for( i=1; i <= n; i++ ){
		fscanld( UFPr(5), "%+ %f ", &x[i - 1] );
	}
	fscanld( UFPr(5), "%+ %f ", &x[n - 1] );
	fscanld( UFPr(5), "%ld ", &i );
	fscanld( UFPr(5), "%+ %f ", &x[i - 1] );
	writef( 6, "(a)", "" );
	for(_n=0L; _n < 5; _n++)
		wrtfmt( 6, "%s ", nSTR(_s0,(char*)c+_n*(4),4) );
	wrtfmt( 6, "\n" );
	for(_n=0L; _n < sizeof(x)/sizeof(float); _n++)
		fprintf( stdout, "%g ", x[_n] );
	fputc( '\n', stdout );
	fprtunf( UFPw(10), "%& %& ", sizeof(x),x, sizeof(b),b );
	readf( 5, FMTR(100), "%Af ", sizeof(x)/sizeof(float),x );
	writef( 6, FMTR(100), "" );
	for(_n=0L; _n < sizeof(z)/sizeof(complexf); _n++)
		wrtfmt( 6, "%f %f ", ZPAIR(z[_n]) );
	wrtfmt( 6, "\n" );
	if( n > 0 )
		{
		writef( 6, FMTR(100), "%g %g \n", x[0], x[1] );
		}
	clos_units();
	exit(0);
}
