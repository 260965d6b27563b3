/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
void tell( char *s, int s_L )
{

	writef( STDOUT_UNIT, "(a)", "%s \n", ntS(s,s_L) );
	return;
}
void takei( long *i, long a[] )
{

	return;
}
void check( float *r, char *c, int c_L, float d[][2] )
{
	void tell(), takei(), later();

	tell( r,4 );
	tell( "ABCD",4 );
	takei( c, d );
	takei( "ABCD", "ABCDEFGH" );


	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
