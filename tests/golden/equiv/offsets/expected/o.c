/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: s=v*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Storage arrays and member pointers: a set may start before its
 *root; sets merge through a shared member; a SAVEd, STATIC or
 *DATA-initialised member makes its set static; CHARACTER members
 *count their bytes and substrings move the offset. Shapes and types
 *may be declared after the EQUIVALENCE statement.
 */
void /*FUNCTION*/ roots()
{
	/*EQUIVALENCE translations*/
	double _e1[5], _e0[5];
	float *const a = (float*)_e0;
	float *const b = (float*)((char*)_e0 + 8);
	float *const c = (float*)_e1;
	float *const d = (float*)((char*)_e1 + 8);
	/*end of EQUIVALENCE translations*/

	a[0] = *b + *d + c[0];
	return;
} /*end of function*/
void /*FUNCTION*/ merges()
{
	/*EQUIVALENCE translations*/
	double _e0[3];
	long *const i = (long*)_e0;
	long *const j = (long*)((char*)_e0 + 4);
	long *const k = (long*)((char*)_e0 + 8);
	long (*const l)[2] = (long(*)[2])_e0;
	/*end of EQUIVALENCE translations*/

	i[0] = j[0] + *k + l[2][1];
	return;
} /*end of function*/
void /*FUNCTION*/ kept()
{
	long int _i, _r;
	static int _aini = 1;
	/*EQUIVALENCE translations*/
	double _e0[1];
	static double _es1[1], _es0[1];
	long *const n = (long*)_es0;
	long *const m = (long*)_es0;
	long *const p = (long*)_es1;
	long *const q = (long*)_es1;
	long *const r = (long*)_e0;
	long *const s = (long*)_e0;
	/*end of EQUIVALENCE translations*/
	if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/
		*p = 1;
		_aini = 0;
		}

	*m = *m + *q + *s;
	return;
} /*end of function*/
void /*FUNCTION*/ text()
{
	/*EQUIVALENCE translations*/
	double _e0[2];
	char *const c = (char*)((char*)_e0 + 5);
	char (*const e)[4] = (char(*)[4])_e0;
	long *const d = (long*)((char*)_e0 + 7);
	/*end of EQUIVALENCE translations*/

	fchrlcpy( c, 10, e[0], 4 );
	*d = 0;
	return;
} /*end of function*/
/*COMMON translations*/
struct t_k {
	float c[3];
	char _eqvext[8];
	}	k;
/*end of COMMON translations*/
void /*FUNCTION*/ later()
{
	/*EQUIVALENCE translations*/
	double _e0[2];
	float *const a = (float*)_e0;
	double *const b = (double*)_e0;
	long *const d = (long*)k.c;
	/*end of EQUIVALENCE translations*/

	a[0] = *b + k.c[0] + d[4];
	return;
} /*end of function*/
#include <kvio.h>

main( int argc, char *argv[] )
{
	/*EQUIVALENCE translations*/
	static double _es0[1];
	double *const x = (double*)_es0;
	float *const y = (float*)_es0;
	/*end of EQUIVALENCE translations*/

	f77ini(argc,argv);
	y[0] = 0;
	*x = 1e0;
	clos_units();
	exit(0);
} /*end of function*/
