/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: do=4*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void o( long *m, long *n )
{
	long int i, _fst;

	for( i=1; i <= 10; i++ ){
	}
	for( i=10, _fst=1; (i <= 1) || _fst; i++, _fst=0 ){
	}
	for( i=*m, _fst=1; (i <= *n) || _fst; i++, _fst=0 ){
	}
	for( i=10; i >= 1; i-- ){
	}
	return;
}
