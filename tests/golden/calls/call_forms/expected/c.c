/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Argument forms: variables by address, a dummy through its pointer, a
 *constant through a temporary, CHARACTER data with its length, an empty
 *argument, alternate-return labels sharing one argument position.
 */
void c( float *d, char *ch, int ch_L )
{
	char c8[8+1];
	short int _i0;
	float a, _f0;
	void sub(), alt();

	sub();
	sub();
	sub( &a, ADR(_f0,1.5), c8,8 );
	sub( d, ADR(_f0,*d + 1.), ch,ch_L );
	sub( _NUL_, &a );
	sub( "ABC",3 );
	alt( &_i0, &a );
	switch( _i0 ){
		case 1: goto L_10;
		case 2: goto L_20;
		}
	alt( &a, &_i0 );
	switch( _i0 ){
		case 1: goto L_20;
		case 2: goto L_10;
		case 3: goto L_20;
		}
L_10:
	;
L_20:
	;
	return;
}
