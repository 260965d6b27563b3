/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: cd=a*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*-CD=a: the argument dump at routine entry is a list-directed WRITE to the debug stream.*/
#include <kvio.h>
void d( float *a, long *n, char *s, int s_L )
{

#ifdef DEBUG_FUN
	fputs( "<+>d()\n", debug_fp );
#	ifdef DEBUG_ARGS
	fprintf( debug_fp, "  a= %g n= %ld s= %s \n", *a, *n, ntS(s,s_L) );
#	endif
#endif
	fprintf( UFPw(6), "%g %ld %s \n", *a, *n, ntS(s,s_L) );
#ifdef DEBUG_FUN
	fputs( " <->d()\n", debug_fp );
#endif
	return;
}
