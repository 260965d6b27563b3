/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: op=a*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-OP=a: assignments whose value combines the target with the rest by one operator class
 *take C's compound forms; the others stay as they are.
 */
void s( long *i, long *j, float *x, float *a, float *b, float *y )
{

	*x += 1;
	*i += 1;
	*x += *a + *b;
	*x += -*a + *b;
	*x *= (*y + 1);
	*i -= *j;
	*x /= 2;
	*x = *a - *x;
	*x = *x**a/ *b;
	*x = -*x + *a;
	return;
}
