/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include <kvio.h>
void s( long a[], long *b, char *c, int c_L, long f[], long *n )
{
#define B(I_,J_)  (*(b+(I_-1)*(*n)+(J_-1)))
#define C(I_,J_)  (c+(I_-1)*(c_L)+(J_-1))
	static F77FMT _fmts[] = {
	  10, "(i3)",
	  0L,"" };



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
