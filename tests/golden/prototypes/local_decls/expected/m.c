/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: s=f - prototypes*/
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
	long int _l0;
	float x, _f0;
	double area(float*,float*);
	void scale(double,long*);

	f77ini(argc,argv);
	x = area( &x, ADR(_f0,1.0) );
	scale( (double)x, ADR(_l0,3) );
	clos_units();
	exit(0);
}
