/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Copies into CHARACTER data held without a NUL: dummy arguments of known and assumed
 *length, whole and in substrings.
 */
void s( char *a, int a_L, char *b, int b_L, long *n )
{
	char _s0[16+1];

	fchrlcpy( a, 4, "AB", 2 );
	fchrlcpy( a, 4, b, b_L );
	fchrlcpy( b, b_L, a, 4 );
	fchrlcpy( b, b_L, "XYZ", 3 );
	fchrncpy( a+1, 2, "QQ" );
	fchrncpy( b+*n - 1, b_L - *n + 1, nSTR(_s0,a,4) );
	return;
}
