/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=sz io=l*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=l: list-directed WRITE through the library in gfortran's layout, one call per item;
 *an internal file keeps its IOSTAT; a direct-access record stays with lsprintf.
 */
#include <kvio.h>
#include <complx.h>

main( int argc, char *argv[] )
{
	char s[10+1];
	LOGICAL32 q;
	short int k2;
	long int n, a[3], ios, _n, i;
	dbl_long k8;
	float x;
	double d;
	complexf z;
	complex dz;

	f77ini(argc,argv);
	ldwrite( STDOUT_UNIT );
	ldwchr( "N=", 2 );
	ldwint( n, 4 );
	ldwint( k2, 2 );
	ldwint( k8, 8 );
	ldwlog( q );
	ldwreal( x, 4 );
	ldwreal( d, 8 );
	ldwc8( z );
	ldwc16( dz );
	ldwchr( s+0, 2 );
	for(_n=0L; _n < sizeof(a)/sizeof(long); _n++)
		ldwint( a[_n], 4 );
	ldwend();
	ldwrite( 6 );
	for( i=1; i <= 3; i++ ){
		ldwint( a[i - 1], 4 );
		ldwreal( x*i, 4 );
	}
	ldwend();
	if( q )
		{
		ldwrite( STDOUT_UNIT );
		ldwint( n + 1, 4 );
		ldwreal( 2.5e0, 8 );
		ldwend();
		}
	IOCATCH();
	Iwrt_seqbeg(s,10,"*");
	ldwrite( INTERNAL_UNIT );
	ldwint( n, 4 );
	ldwend();
	s[10] = '\0';
	ios = UERR(INTERNAL_UNIT);
	lsprintf( UBUF(10), URECL(10), "%ld ", n );
	fseek_wrt( UFP(10), UOS(10,2), URECL(10), UBUF(10) );
	ldwrite( STDOUT_UNIT );
	ldwend();
	clos_units();
	exit(0);
}
