/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=1*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Faulty EQUIVALENCE statements: each is reported and skipped. A set
 *may not reach before the start of a COMMON block (reported when the
 *specification part ends).
 */
struct t_blk {
	float x, y, g;
	}	blk;
struct t_top {
	float q1, q2[2];
	}	top;

void errs( float *arg )
{
	long int n;
	double _e0[5];
	float *const a = (float*)_e0;
	float *const b = (float*)_e0;
	float *const c = (float*)&blk.x;
	float *const d = (float*)&blk.x;
	float *const e = (float*)&blk.x;
	float *const f = (float*)&blk.g;
	float *const q = (float*)((char*)top.q2 -8);



	Error encountered by KORVA - C output terminated

#error "KORVA found errors in the FORTRAN source: C output terminated"
