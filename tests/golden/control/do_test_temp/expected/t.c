/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: do=t*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void t( long *n, long *k )
{
	long int i, _do0, _d_m, _do1, _do2;
	double _d_l;

	for( i=1, _do0 = *n + 1; i <= _do0; i++ ){
	}
	for( i=1; i <= 5; i++ ){
	}
	for( i=1,_do1=DOCNT(i,*n,_do2=*k); _do1 > 0 ; i += _do2,_do1-- ){
	}
	return;
}
