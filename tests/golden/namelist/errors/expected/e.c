/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=n fxv=r*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
struct s {
	long int i;
	};
void errs( float *a )
{
	struct s r;
	long int v;
	float x;
	/*Initialize Namelist Objects: nlgrp[i].obj = &object;*/
	/*finished initializing Namelist Objects*/



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
