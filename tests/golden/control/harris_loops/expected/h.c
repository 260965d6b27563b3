/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: for=har*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#define HARRIS_F77
#include <kvrt.h>
/*Harris loops: WHILE, LOOP with and without a count, DO ... UNTIL, FOR,
 *and the EXIT forms, plain and conditional, to the innermost construct
 *(break) or to an outer one (its LX_ label).
 */
void h( long *n, LOGICAL32 *l )
{
	long int _lp0, i;
	void s();

	while( *n > 0 ){
		if( *l ){
			goto LX_1;
			}
		if( *n == 3 ) break;
	}
	LX_1:;
	for( _lp0=*n; _lp0 > 0; _lp0-- ){
		if( *l ) break;
	}
	while( 1 ){
		break;
	}
	do{
		s( n );
	}while( !(*l) );
	for( i=1; i <= *n; i++ ){
		s( &i );
	}
	return;
}
