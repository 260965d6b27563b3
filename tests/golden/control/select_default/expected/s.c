/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*CASE DEFAULT before other CASEs runs only when no CASE matches: its
 *block follows the last CASE. A SELECT with only a default.
 */
void s( long *k )
{
	long int _l0;
	void t();

	_l0 = *k;
	if( _l0 == 1 ){
		t( ADR(_l0,1) );
		}
	else if( _l0 == 2 ){
		t( ADR(_l0,2) );
L_20:
		;
		}
	else{
		t( ADR(_l0,0) );
	}
	_l0 = *k;
	if( _l0 == 3 ){
		t( ADR(_l0,3) );
		}
	else{
		t( ADR(_l0,0) );
	}
	_l0 = *k;
	{
		t( ADR(_l0,0) );
	}
	return;
}
