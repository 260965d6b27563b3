/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void a( long *i, float *x, double *d )
{

L_10:
	switch( IARITHIF(*i) ){
		case -1: goto L_10;
		case  0: goto L_10;
		case  1: goto L_20;
		}
L_20:
	switch( SARITHIF(*x) ){
		case -1: goto L_10;
		case  0: goto L_20;
		case  1: goto L_30;
		}
L_30:
	switch( ARITHIF(*d*2) ){
		case -1: goto L_10;
		case  0: goto L_20;
		case  1: goto L_30;
		}
	switch( IARITHIF(*i + 1) ){
		case -1: goto L_30;
		case  0: goto L_30;
		case  1: goto L_30;
		}
	return;
}
