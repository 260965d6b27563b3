/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=f*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A FORMAT with variable expressions must come before the transfers that use it.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	long int n, i;
	static F77FMT _fmts[] = {
	  100, "?missing format?",
	  0L,"" };

	f77ini(argc,argv);
	writef( 6, FMTR(100), "%ld \n", i );


	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
