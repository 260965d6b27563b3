/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A run-time CHARACTER length is refused for COMMON and DATA names and
 *in the main program.
 */
struct t_b {
	char y[1];
	}	b;

void e( long *n )
{
	static char z[1] = {'A'};



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
