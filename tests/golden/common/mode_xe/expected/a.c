/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=xe*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
EXTERN float a, b[10];
EXTERN long n;


main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	a = b[1] + n;
	clos_units();
	exit(0);
}
void s()
{

	b[2] = a;
	return;
}
