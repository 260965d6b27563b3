/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=s fxv=r*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct t {
	long int i;
	};
void a()
{

	return;
}

struct s {
	struct n {
		union {
			long int i;
			} _u0;
		} f;
	};
struct u {
	struct t x;
	};
void b()
{
	struct s v;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
