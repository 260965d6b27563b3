/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "kount.h"
void t( float *x, char *c, int c_L )
{
	char *name(), _s0[16+1];
	long int kount(), _l0;
	double g();
	void h();

	*x = g( x );
	fchrlcpy( c, 8, nSTR(_s0,name( ADR(_l0,1) ),8), 8 );
	h( x, x );
	*x = kount( ADR(_l0,3) );
	return;
}
