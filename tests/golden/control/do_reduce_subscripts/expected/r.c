/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: do=r*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-DO=r: subscripts that add the loop variable use its reduced index.*/
void r( float a[], long *n )
{
	long int i, i_;
	float b[10];

	for( i=1; i <= 10; i++ ){
		i_ = i - 1;
		b[i_] = a[i_ + 1] + a[*n - i - 1];
	}
	return;
}
