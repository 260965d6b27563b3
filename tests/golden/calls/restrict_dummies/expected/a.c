/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: faithful*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Under -FAITHFUL (-OP=r) numeric and LOGICAL dummies reached through a
 *pointer are restrict: scalars, arrays of one and two dimensions,
 *assumed size; CHARACTER dummies, dummy procedures, the hidden
 *lengths and a CHARACTER function's value are not.
 */
#include <complx.h>
void axpy( long *restrict n, double *restrict da, double dx[restrict],
  double *restrict dy, char *c, int c_L, long *restrict ld, long *restrict m,
  LOGICAL32 *restrict flag, complexf z[restrict], void (*f)(void) )
{
	long int i, _do0;
	(void)m;
#define DY(I_,J_)  (*(dy+(I_-1)*(*ld)+(J_-1)))

	for( i=1, _do0 = *n; i <= _do0; i++ ){
		DY(1,i) = DY(1,i) + *da*dx[i - 1];
	}
	if( *flag )
		fchrlcpy( c, c_L, "SET", 3 );
	z[0] = z[1];
	((void (*)(long *))f)( n );
	return;
#undef	DY
}

STRING named( long *restrict k, char *s, int s_L, float v[restrict] )
{
	char _s0[16+1];
	static char named_v[8+1];
	(void)s_L; (void)v;
#define S(I_,J_)  (s+(I_-1)*(4)+(J_-1))

	f_strncpy( named_v, nSTR(_s0,S(*k,1),4), 8 );
	v[*k - 1] = 0.0f;
	return(named_v);
#undef	S
}
