/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: io=z*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-IO=z: one named string per FORMAT, referred to by name.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int i;
	static char
	  _F100[] = "(i5)",
	  _F200[] = "('I=',i3)";

	f77ini(argc,argv);
	writef( 6, _F100, "%ld \n", i );
	writef( STDOUT_UNIT, _F200, "%ld \n", i );
	clos_units();
	exit(0);
}
