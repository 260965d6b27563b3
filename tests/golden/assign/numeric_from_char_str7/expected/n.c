/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s str=7*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Character data stored into numeric variables copies its bytes.*/
void s( char *c, int c_L )
{
	char _s0[16+1];
	short int k;
	long int i;

	i = 'A';
	k = 'A';
	i = ichar(nSTR(_s0,c,4));
	i = *(long*)"WXYZ";
	return;
}
