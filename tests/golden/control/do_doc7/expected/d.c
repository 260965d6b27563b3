/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: do=7*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void d( long *k, long *n )
{
	long int _d_m, _do0;
	double _d_l;

	for( *k=1,_do0=DOCNT(*k,*n,1); _do0; _do0--,(*k)++ ){
	}
	return;
}
void e( long *n, long *m )
{
	long int i, _d_m, _do0, _do1, _do2, _do3, _do4, _do5;
	double _d_l;

	for( i=1,_do0=DOCNT(i,*n,_do1=*m); _do0; _do0--, i += _do1 ){
	}
	for( i=1,_do2=DOCNT(i,*n,_do3=2); _do2; _do2--, i += _do3 ){
	}
	for( i=*n,_do4=DOCNT(i,1,_do5=-1); _do4; _do4--, i += _do5 ){
	}
	return;
}
