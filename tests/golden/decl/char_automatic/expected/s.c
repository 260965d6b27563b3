/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Automatic CHARACTER lengths: x_L set on entry for locals (a VLA) and
 *for a dummy declared with a run-time length.
 */
void s( long *n, char *d, int d_L )
{
	d_L = (*n) > 0 ? (*n) : 0;
	int t_L = (*n) > 0 ? (*n) : 0;
	int a_L = (*n + 1) > 0 ? (*n + 1) : 0;
	char t[t_L+1], a[2][a_L];

	f_strncpy( t, ntS(d,d_L), t_L );
	fchrlcpy( a[0], a_L, t, t_L );
	return;
}
