/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: str=7*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*With -STR=7 an integer stored into CHARACTER data is one character: only a variable or
 *element of length 1 takes it.
 */
void s( long *i )
{
	char c[1], d[4+1];

	c[0] = *i;


	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
