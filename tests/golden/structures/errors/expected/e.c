/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s fxv=r w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct a {
	long int i, j, n[2];
	};
	static struct a a_i = {0,0,{1,2}};
struct b {
	union {
		long int p;
		} _u0;
	};
void errs()
{
	struct b rb;
	long int t;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
