/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxv=%*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void d( long a[], long b[][3], long c[], long *n )
{
	void vms();
	vaxdescr _des0, _des1, _des2;

	vms( DESCRA(_des0,a,(size_t)(*n),DTYPE_L), DESCRA(_des1,b,(size_t)(3*
	  *n),DTYPE_L), DESCRA(_des2,c,(size_t)4,DTYPE_L) );
	return;
}
