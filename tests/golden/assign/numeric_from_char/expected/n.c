/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s*/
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

	memcpy(&i,"ABCD",4);
	memcpy(&k,"AB",2);
	memcpy(&i,nSTR(_s0,c,4),4);
	memcpy(&i,"WXYZ",4);
	return;
}
