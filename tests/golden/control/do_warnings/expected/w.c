/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void w( long *n, double (*f)() )
{
	long int i;

	for( i=1; i <= *n; i++ ){
		i = 10;
		*n = 10;
		i = 5;
		*n = *n + 1;
L_10:
		;
	}
	for( i=1; i <= (*f)( n ); i++ ){
	}
	return;
}
