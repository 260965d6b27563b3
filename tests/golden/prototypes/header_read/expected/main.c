/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2 - prototypes*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "project.h"
#include <kvio.h>

main( int argc, char *argv[] )
{
	char name[4+1];
	short int _i0;
	long int k;
	float x, v[3][10], _f0;
	void other();

	f77ini(argc,argv);
	k = 1;
	x = 2.0;
	strcpy( name, "ab  " );
	scale( (double)x, &k );
	label( name,4, k );
	x = area( &x, ADR(_f0,3.0) );
	fill( v, k );
	pick( k, &_i0 );
	switch( _i0 ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
L_10:
	ext( &x, k + 1 );
/*An INTEGER where the header says double: converted.*/
L_20:
	scale( (double)k, &k );
/*No CHARACTER where the header expects one: its size is the length.*/
	label( &k,4, k );
/*Not in the header.*/
	other( &x );
	fprintf( stdout, "%g %ld \n", x, k );
	clos_units();
	exit(0);
}
