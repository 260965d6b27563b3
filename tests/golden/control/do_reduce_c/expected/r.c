/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: do=rc*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void r( long *n, long *k )
{
	long int i, i_, j, j_, _d_m, _do0, _do1;
	double _d_l;
	void s();

	for( i_=0,i=i_+1; i_ <= (*n - 1); i_++,i=i_+1 ){
		for( j=1,_do0=DOCNT(j,*n,_do1=*k); _do0 > 0 ; j += _do1,_do0-- ){
			j_ = j - 1;
			s( &i, &j );
		}
	}
	return;
}
