/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=l*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
float blk_a, blk_b[10];
long bc_n;


main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	blk_a = blk_b[1] + bc_n;
	clos_units();
	exit(0);
}
void s()
{

	blk_b[2] = blk_a;
	return;
}
