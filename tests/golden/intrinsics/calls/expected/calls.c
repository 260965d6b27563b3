/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Generic and specific names resolved by argument type; MAX and MIN of any length;
 *constants folded; LEN, CHAR and ICHAR.
 */
#include <complx.h>
void calls( float *x, float *y, double *d, long *i, long *j, long *k,
  complexf *z, char *c, int c_L, char *s, int s_L )
{
	char _s0[16+1], _s1[16+1];

	*x = sin( *y ) + log( *x ) + fabs( *y );
	*d = sin( *d ) + sin( *d ) + fabs( *d );
	*i = labs( *i ) + mod( *i, *j ) + (long)( *x ) + nint( *y ) + 
	  nint( *d );
	*x = vfmax( *x, *y, 1.5, FEND ) + fmax( *x, *y ) + vmin( *i, *j, 
	  *k, IEND );
	*i = MAX(1,2) + vmax( *i, *j, *k, 7, IEND );
	*z = cfadd(ftocf( *x, 0. ),ftocf( *x, *y ));
	*x = (float)( *i ) + aimag( *z ) + cfabs( *z );
	*d = (double)( *x ) + ( *d ) + dprod( *x, *y );
	*i = 'A' + ichar( nSTR(_s0,c,8) ) + (8) + (s_L) + istrstr( nSTR(_s1,c,8)
	  , "AB" );
	fchrlcpy( c, 8, "A", 1 );
	fchrlcpy( c, 8, itochr( *i ), 1 );
	return;
}
