/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Values that lose precision on the way into a variable (warnings from -W=2).*/
#include <complx.h>
void s( long *i, float *x, double *d, complexf *z, LOGICAL32 *l )
{

	*i = 2.5;
	*i = *x;
	*x = cftof(*z);
	*i = cftof(*z);
	*x = *d;
	*l = *i;
	*d = *x;
	*z = ftocf(*x,0.);
	return;
}
