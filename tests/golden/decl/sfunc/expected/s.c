/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void s( float *y )
{
	float x;

/*the dummy X is a macro parameter; the local X stays a variable*/
#define F(x,k)	((float)((x)*(k) + *y))
#define G()	((float)2.5)
#define C(j)	(ntSpad("ab",4))
	x = F( *y, 2 ) + G();
	*y = x;
	return;
#undef	C
#undef	G
#undef	F
}
void t()
{

#define H(i)	((float)((i) + 1))
	return;
#undef	H
}
