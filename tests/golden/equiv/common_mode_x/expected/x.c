/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: com=x*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-COM=x: members of a block are separate variables, so a set that
 *reaches past its own member warns; a set within it is exact.
 */
long i, j[2], k;

void s()
{
	long *const l = (long*)((char*)j +4);
	long *const m = (long*)&k;

	l[0] = i + *m;
	return;
}
