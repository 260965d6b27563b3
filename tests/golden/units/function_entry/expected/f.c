/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
static struct {
	float *x;
	float *y;
	} _f;
static float f_v;
static float e_v;
double f( float *x )
{
	_f.x = x;
	_f_( 0 );
	return(f_v);
}

double e( float *y )
{
	_f.y = y;
	_f_( 1 );
	return(e_v);
}

_f_( _entry_ )
int _entry_;
{
	float *x = _f.x;
	float *y = _f.y;

	switch( _entry_ ){
		case 1: goto _e_;
		case 0:
		default: break;
		}
_e_:
	return(f_v);
}
