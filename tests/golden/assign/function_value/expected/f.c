/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*The function's name and its ENTRY names stand for the function value.*/
static struct {
	float *x;
	} _f;
static float f_v;
static float g_v;
double f( float *x )
{
	_f.x = x;
	_f_( 0 );
	return(f_v);
}

double g( float *x )
{
	_f.x = x;
	_f_( 1 );
	return(g_v);
}

_f_( _entry_ )
int _entry_;
{
	float *x = _f.x;

	switch( _entry_ ){
		case 1: goto _g_;
		case 0:
		default: break;
		}
	f_v = *x*2;
	return(f_v);
_g_:
	g_v = *x + 1;
	return(f_v);
}
void alt( long *n, short *_altretn0 )
{

	if( _altretn0 ) *_altretn0 = 0;
	*_altretn0 = *n + 1;
	return;
}
