/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*NAME(...) = on the left: a statement function, unless NAME is CHARACTER data and the
 *parenthesis does not begin with a lone name.
 */
void s( float *y, long *i )
{
	char d[4+1];

#define F(x)	((float)((x)*2))
#define C(i)	(ntSpad("A",4))
	f_subscpy( d, 0, 0, 4, "A" );
	f_subscpy( d, *i - 1, -1, 4, C( 1 ) );
	*y = F( *y );
	return;
#undef	C
#undef	F
}
