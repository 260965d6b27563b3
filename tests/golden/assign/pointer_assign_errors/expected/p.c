/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=9 pointer assignments whose sides do not fit.*/
void s( float *x )
{
	long int k;
	float *p=NULL, t, ta[10], tb[3][2], u;
	floatptra pa={0};
#define NELEM_PA (pa.u0-pa.l0+1)
#define PA(I_)  (*(pa.p + (I_-pa.l0)))



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
