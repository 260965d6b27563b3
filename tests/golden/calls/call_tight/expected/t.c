/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: s=s*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void t(float *d,char *ch,int ch_L)
{
	short int _i0;
	float _f0;
	void sub();

	sub(d,ADR(_f0,1.5),ch,ch_L,&_i0);
	switch( _i0 ){
		case 1: goto L_10;
		}
L_10:
	;
	return;
}
