/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=t*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-FX=t: initial values between slashes in type statements.*/
#include <complx.h>
void typed()
{
	long int j;
	static long i = 5;
	static long k = -2;
	static float x = 1.0;
	static float v[3]={1.5,1.5,2.5};
	static char c[4+1] = "AB  ";
	static char d[2+1] = "XY";
	static complexf z = {1.0,-2.0};
	static LOGICAL32 l = FALSE;

	j = i + k;
	return;
}
