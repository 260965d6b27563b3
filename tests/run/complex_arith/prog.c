/*Translated by KORVA, v5.0 (W), on 12/15/2026 at 05:57:04*/
/*KORVA Options SET: ct=s fx=z*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*COMPLEX and DOUBLE COMPLEX arithmetic, conversions to and from the complex types, and
 *complex powers, called from main.c (which prints the results until PRINT translates).
 *-CT=s keeps REAL constants single precision in C, as they are in FORTRAN.
 */
#include <complx.h>
void cplx( complexf *z, complexf *w, float *x, long *n, complexf *zs,
  complexf *zd, complexf *zp, complexf *zq, complexf *zn, complexf *zx,
  complexf *zi, float *xr, long *ir )
{
	complexf zpn;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
