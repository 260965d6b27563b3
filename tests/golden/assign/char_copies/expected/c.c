/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Copies into NUL-terminated CHARACTER variables: a short constant padded in the C
 *literal, the run-time copies that pad or cut, one-character stores, substrings.
 */
void s( long *i, long *j )
{
	char c[4+1], g[4+1], d[80+1], e[1], f[1], _c0[1];

	strcpy( c, "AB  " );
	strcpy( c, "ABCD" );
	strcpy( c, g );
	f_strncpy( d, "AB", 80 );
	strlcpy( c, d, 4 );
	f_strncpy( d, c, 80 );
	e[0] = f[0];
	e[0] = 'Q';
	e[0] = *i;
	f_subscpy( c, 1, -1, 4, "XY" );
	f_subscpy( c, *i - 1, *j - 1, 4, d );
	f_subscpy( c, 0, *j, 4, STR1(_c0,e[0]) );
	return;
}
