/*Translated by KORVA, v5.0 (W), on 12/15/2026 at 16:12:07*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Blanks are not significant in fixed form: keywords split by blanks,
 *and names that begin like keywords assigned to.
 */
#include <kvio.h>
#define	N	3

struct t_blk {
	long k;
	}	blk;


main( int argc, char *argv[] )
{
	char s[4+1];
	LOGICAL32 l;
	long int i, j, if3;
	float x, y, do10j, goto4, callme;
	double d;
	void show();
	static float a[3]={1.0,2.0,3.0};
	static F77FMT _fmts[] = {
	  100, "(1x,i3,3f6.1,f6.1,i3,2f6.1)",
	  0L,"" };

	f77ini(argc,argv);
	for( i=1; i <= N; i++ ){
		x = a[i - 1];
	}
	do10j = 5;
	for( j=1; j <= 2; j++ ){
		y = j;
	}
	if3 = 7;
	goto4 = 2.5;
	goto L_30;
	x = -1.0;
L_30:
	d = x*2;
	callme = 1.5;
	blk.k = 4;
	l = TRUE;
	strcpy( s, "ABCD" );
	if( l ){
		writef( STDOUT_UNIT, FMTR(100), "%ld %g %g %lg %g %ld %g %g \n",
		  i, x, y, d, do10j, if3, goto4, callme );
		}
	else if( blk.k == 0 ){
		fprintf( stdout, "NO \n" );
		}
	show( s,4 );
	clos_units();
	exit(0);
}
void show( char *t, int t_L )
{

	writef( STDOUT_UNIT, "(1x,a)", "%s \n", ntS(t,t_L) );
	return;
}
