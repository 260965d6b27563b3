/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=e fx=s*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-CT=e: the storage is counted in bytes; sets holding an 8-byte
 *member are aligned for it.
 */
void bytes()
{
	char _e1[3], _e0[40];
	float *const a = (float*)_e0;
	float *const b = (float*)((char*)_e0 + 8);
	char *const c = (char*)_e1;
	short *const h = (short*)((char*)_e1 + 1);

	a[0] = *b + *h;
	fchrlcpy( c, 3, "AB", 2 );
	return;
}
#include <complx.h>
void wide()
{
	_Alignas(8) char _e0[12];
	static _Alignas(8) char _es0[8];
	double *const d = (double*)((char*)_e0 + 4);
	complexf *const z = (complexf*)_es0;
	long *const k = (long*)_e0;
	long *const l = (long*)_es0;

	*d = k[0] + l[1];
	*z = ftocf(1.0,2.0);
	return;
}
