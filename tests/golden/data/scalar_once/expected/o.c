/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: str=f*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*With -STR=f every CHARACTER name is stored without NUL: a fixed
 *string longer than one character, and a substring, are given their
 *values once, on the first call.
 */
void once()
{
	static char c[5], e[5];
	long int _i, _r;
	static char d[1] = {'X'};
	static long i = 4;
	static int _aini = 1;
	if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/
		fchrlcpy( c, 5, "HELLO", 5 );
		fchrncpy( e+1, 2, "YZ" );
		_aini = 0;
		}

	return;
}
