/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=t fx=m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void w( LOGICAL32 *l, LOGICAL32 *m )
{
	long int i;
	void s();

	while( IS_TRUE(*l && *m) ){
		s();
		}
	while( IS_TRUE(*l) ){
		for( i=1; i <= 3; i++ ){
			s();
		}
	}
	return;
}
