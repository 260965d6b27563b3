/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Names that are intrinsics only under options left out are called as externals with a
 *note naming the option; a BOZ constant in DATA is refused with the note for -FX=m.
 */
void n( long *i, long *j, float *x, float *z )
{
	long int iand_(), ishft__();
	static long int k[1];
	double dreal();
	void mvbits();



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
