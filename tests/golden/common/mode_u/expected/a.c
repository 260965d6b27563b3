/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=u*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
struct t_blkX {
	float a, b[10];
	}	blkX;
struct t_bcX {
	long n;
	}	bcX;


main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	blkX.a = blkX.b[1] + bcX.n;
	clos_units();
	exit(0);
}
void s()
{

	blkX.b[2] = blkX.a;
	return;
}
