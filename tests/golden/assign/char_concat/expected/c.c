/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Concatenations stored into CHARACTER data: straight into a whole variable of either
 *storage form (a copy of the target when it is an operand), through a pool string
 *into a substring.
 */
void s( char *a, int a_L, long *n )
{
	char c[10+1], b[3+1], _s0[16+1], _s1[16+1];

	vcpyncat(c,10,nSTR(_s0,a,4),b,NULL);
	vcpyncat(c,10,ntS(c,10),"X",NULL);
	fcpyncat(a,4,b,"YZ",NULL);
	f_subscpy( c, *n - 1, -1, 10, vcpyncat(_s0,7,nSTR(_s1,a,4),b,NULL)
	   );
	vcpyncat(c,10,"ABCD",NULL);
	return;
}
