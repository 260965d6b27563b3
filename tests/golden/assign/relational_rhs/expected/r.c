/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A numeric assignment takes no relational or logical operator on its right side:
 *the operator is left over for the end of the statement.
 */
void s( float *x, float *a, float *b, LOGICAL32 *l )
{

	*l = *a < *b && *l;
	*x = *a;

	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
