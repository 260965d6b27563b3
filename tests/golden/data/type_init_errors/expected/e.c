/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=9*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Faulty initial values in Fortran 90 type statements.*/
void typed()
{
	static long int ka[3], kb[3], kc[2], kd[2], i;
	static float x;
	static float y = 1.0;
	static long n = 1;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
