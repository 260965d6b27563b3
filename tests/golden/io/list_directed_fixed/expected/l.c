/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s io=f*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=f: list-directed output with fixed field widths.*/
#include <kvio.h>
#include <complx.h>

main( int argc, char *argv[] )
{
	long int n;
	dbl_long k8;
	float x;
	double d;
	complexf z;

	f77ini(argc,argv);
	fprintf( stdout, "%13ld %13lld %13.5g %21.13g (%13.5g,%13.5g) \n",
	  n, k8, x, d, ZPAIR(z) );
	clos_units();
	exit(0);
}
