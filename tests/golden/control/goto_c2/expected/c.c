/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: c=2 fx=s*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void c( long *i, short *k )
{

	switch( (int)(*i) ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
L_10:
	switch( *k ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
L_20:
	;
	return;
}
