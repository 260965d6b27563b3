/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*STOP and PAUSE show their code or text on the console.*/

main( int argc, char *argv[] )
{

	f77ini(argc,argv);
	puts( "WAIT" );
	puts( "[Hit ENTER to Continue]" );
	pause_chr = getchar();
	puts( "[Hit ENTER to Continue]" );
	pause_chr = getchar();
	printf( "%ld ", 3L );
	clos_units();
	puts( "[Stop]" );
	exit(0);
}
void q()
{

	puts( "it's done" );
	clos_units();
	puts( "[Stop]" );
	exit(0);
}
