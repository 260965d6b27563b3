/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=9: initial values after '=' in type statements; an array takes
 *an array constructor of all its values.
 */
void typed()
{
	long int j;
	static long i = 5;
	static long k = -2;
	static float x = 1.5e0;
	static char c[4+1] = "AB  ";
	static LOGICAL32 l = TRUE;
	static long m = 0x5;
	static long ka[3]={1,2,-3};
	static float w[2]={1.0,-2.0};

	j = i + k + m;
	return;
}
