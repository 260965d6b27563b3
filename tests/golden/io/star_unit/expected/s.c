/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: m=STAR_UNIT:6,SPEC_UNIT:7*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*The STAR_UNIT macro makes unit 6 the * unit, SPEC_UNIT makes unit 7 the special unit.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int n;

	f77ini(argc,argv);
	fprintf( stdout, "%ld \n", n );
	writef( STDOUT_UNIT, "(i5)", "%ld \n", n );
	fprintf( _spec_fp, "%ld \n", n );
	readf( SPEC_UNIT, "(i5)", "%ld ", &n );
	open_unit( 6, "x", "", "", "", 0 );
	clos_units();
	exit(0);
}
