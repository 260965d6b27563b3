/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Array elements go by address, whole arrays by name.*/
void arr( float a[], long *n )
{
	float b[10], c[4][3];
	void sub();

	sub( &a[1], a );
	sub( &b[*n - 1], b, &c[1][0], c );
	return;
}
