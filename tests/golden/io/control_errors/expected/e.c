/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=ne*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Errors of control and I/O lists: each abandons its statement, all are reported.*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	char s[8+1];
	long int n, k;
	float x;
	static F77FMT _fmts[] = {
	  100, "(i5)",
	  0L,"" };

	f77ini(argc,argv);


	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
