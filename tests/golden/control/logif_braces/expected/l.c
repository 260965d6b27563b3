/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*A CALL with alternate returns as the body of a logical IF keeps its switch
 *inside the IF; with -CT=l every logical IF has braces.
 */
void l( float *x, long *n )
{
	short int _i0;
	void s(), t();

	if( *n > 1 )
		{ s( x, &_i0 );
		switch( _i0 ){
			case 1: goto L_10;
			case 2: goto L_20;
			}
		}
	if( *n > 2 )
		t( x );
L_10:
	;
L_20:
	;
	return;
}
