/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*The default loop heads: unit steps, a constant step, a variable step
 *counted with DOCNT, a zero step, shared terminal labels.
 */
void d( long *n, long *k )
{
	long int i, j, _l0, _d_m, _do0, _do1;
	double _d_l;
	void s();

	for( i=1; i <= *n; i++ ){
		for( j=*n; j >= 1; j-- ){
			s( &i, &j );
		}
	}
	for( i=1; i <= *n; i += 2 ){
		s( &i, ADR(_l0,1) );
	}
	for( i=1,_do0=DOCNT(i,*n,_do1=*k); _do0 > 0 ; i += _do1,_do0-- ){
		s( &i, ADR(_l0,2) );
	}
	for( i=1; i <= 10; i += 0 ){
	}
	for( i=*n + 1; i <= (*n*2); i++ ){
	}
	return;
}
