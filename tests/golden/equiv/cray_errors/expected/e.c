/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fxs=p w=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Faulty POINTER statements: each is reported and skipped.*/
struct t_blk {
	float c;
	}	blk;

void errs( float *arg )
{
	float *p8, *g, *h, *g2;
	static float d = 1.0;
	double _e0[1];
	float *const e = (float*)_e0;
	float *const f = (float*)_e0;



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
