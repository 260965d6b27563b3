/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*SQR and CUBE are only passed on here; they are FUNCTIONs defined further down the file
 *(one untyped, one typed), and SHOW is a subroutine passed the same way.
 */
#include <kvio.h>

main( int argc, char *argv[] )
{
	double sqr(), cube();
	void show(), apply();

	f77ini(argc,argv);
	apply( sqr, cube, show );
	clos_units();
	exit(0);
}
void apply( double (*f)(), double (*g)(), void (*s)() )
{
	float _f0, _f1, _f2;

	(*s)( ADR(_f0,(*f)( ADR(_f1,2.0) ) + (*g)( ADR(_f2,2.0) )) );
	return;
}
double sqr( float *x )
{
	float sqr_v;

	sqr_v = *x**x;
	return(sqr_v);
}
double cube( float *x )
{
	float cube_v;

	cube_v = powi(*x,3);
	return(cube_v);
}
void show( float *y )
{

	fprintf( stdout, "%g \n", *y );
	return;
}
