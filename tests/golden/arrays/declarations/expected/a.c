/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Local arrays: reversed extents, lower bounds, named-constant bounds.*/
#include <kvio.h>
#define	N	4
#define	M	(N + 2)


main( int argc, char *argv[] )
{
	char names[3][6], tag[2][2][2];
	LOGICAL32 flags[N-(2)+1];
	long int k[N], l[M-(2)+1][N];
	float a[10][5], b[9-(0)+1], c[8-(-1)+1], d[3];
	double s7[2][2][2][2][2][2][2];

	f77ini(argc,argv);
	clos_units();
	exit(0);
}
