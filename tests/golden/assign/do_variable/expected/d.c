/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Assignments inside DO loops to the loop variable or to a variable of the loop limit.*/
void s( long *n, float *x )
{
	long int i;

	for( i=1; i <= *n; i++ ){
		*x = *x + i;
		i = i + 1;
		*n = *n - 1;
	}
	return;
}
