/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Faulty implied-DO lists in DATA statements.*/
void errs()
{
	long int n, i, k;
	float x;
	static float a[10], b[10];
	static float c[10]={1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0};



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
