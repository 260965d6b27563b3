/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=z*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*COMPLEX targets take their value converted to their own complex type.*/
#include <complx.h>
void s( complexf *z, complex *w, float *x, long *i )
{

	*z = ftocf(1.,2.);
	*w = ftoc(1.,2.);
	*z = ctocf(*w);
	*w = cftoc(*z);
	*z = ftocf(*x,0.);
	*z = ftocf((double)*i,0.);
	*w = ftoc(*x**i,0.);
	return;
}
