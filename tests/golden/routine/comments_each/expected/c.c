/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: s=e*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*File comment before the unit.*/
void s( float *a )
{
/*Comment right after the header.*/
	long int i;

/*A run of*/
/*three comment*/
/*lines.*/
	;
/*One line.*/
	return;
}
