/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct vec {
	float x;
	};
 static struct vec vecC(  /*private constructor*/
  float x )
 {	struct vec constr;
	constr.x = x;
	return( constr );
 }

void dte()
{
	struct vec v;
	float z;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
