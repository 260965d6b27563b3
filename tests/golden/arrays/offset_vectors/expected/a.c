/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: op=v*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
void ov( float *p, long *n )
{
	char c[5][2];
	long int i, iv[10];
	float v[100], w[9-(0)+1], m[2][2];
	float *const P = &p[0] - 1; /*offset Vector; subscript starts at 1*/
	float *const V = &v[0] - 1;
	long *const Iv = &iv[0] - 1;

	V[i] = P[i + 1] + w[i] + Iv[3];
	return;
}
