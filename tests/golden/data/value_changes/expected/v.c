/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=bs*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Repeat counts running past the last object of an implied DO and of
 *a whole array are errors; values that change when converted to
 *their target (out of an INTEGER*1, INTEGER*2 or REAL*4 range, a
 *fraction for an integer) warn, once per value.
 */
void s()
{
	long int i;
	static long int k[2];
	static float a[3];
	static short ia[2]={70000,70000};
	static float x = 1e300;
	static float y = -1e30;
	static byte b = 200;
	static short j = -32768;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
