/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s w=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Faulty DATA statements: each is reported and skipped. The values
 *that change when converted only warn.
 */
#include <complx.h>
#define	N	2

void errs( float *arg )
{
	static char c[4+1];
	static long int i3, i4, i5, i6, i7, i8, i9, j1, j2, j4, j5;
	float dataj3;
	static float x1, x2;
	static complexf z;
	static long i1 = 1;
	static long k = 3.7;
	static short i2 = -70000;
	static float x3 = 7;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
