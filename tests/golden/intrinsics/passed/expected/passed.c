/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Intrinsics named in INTRINSIC and passed as actual arguments by their wrapper names;
 *inline ones and generics without a specific of their own cannot be passed.
 */
void passed( float *x )
{
	double f();
	void apply();

	apply( sinf_, sin_, labs_, truncf_, cfsqrt_, istrstr_ );
	*x = f( sinf_, x );


	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
