/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=9: whole arrays that cannot be copied with one memcpy, and a whole array on the
 *right of a scalar.
 */
void s( float d[], float *x )
{
	char ca[5][4], cb[5][3];
	long int k[10];
	float a[10], b[5];

	

	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
