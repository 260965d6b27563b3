/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A logical IF ends the loops on its label after its body.*/
void d( long *n )
{
	long int i, j;
	void s();

	for( i=1; i <= *n; i++ ){
		for( j=1; j <= *n; j++ ){
			if( i == j )
				s( &i );
		}
	}
	return;
}
