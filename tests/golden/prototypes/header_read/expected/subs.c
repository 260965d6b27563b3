/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2 - prototypes*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "project.h"
void scale( double a, long *n )
{

	*n = *n*2;
	return;
}
#include <kvio.h>
void label( char *c, int c_L, long k )
{

	fprintf( stdout, "%s %ld \n", ntS(c,c_L), k );
	return;
}
double area( float *w, float *h )
{
	float area_v;

	area_v = *w**h;
	return(area_v);
}
void fill( float v[][10], long m )
{

	v[0][0] = m;
	return;
}
void pick( long i, short *_altretn0 )
{

	if( _altretn0 ) *_altretn0 = 0;
	if( i > 0 )
		{
		*_altretn0 = 1;
		return;
		}
	*_altretn0 = 2;
	return;
}
