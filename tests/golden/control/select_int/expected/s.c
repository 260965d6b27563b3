/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*An integer selector: values, ranges and open ranges; a nested SELECT.*/
void s( long *k, long *j )
{
	long int _l0;
	void t();

	_l0 = *k + 1;
	if( _l0 == 1 ){
		t( ADR(_l0,1) );
		}
	else if( (2 <= _l0 && _l0 <= 5) || (_l0 == 7) ){
		_l0 = *j;
		if( _l0 <= 0 ){
			t( ADR(_l0,2) );
			}
		else if( 10 <= _l0 ){
			t( ADR(_l0,3) );
		}
		}
	else{
		t( ADR(_l0,4) );
	}
L_10:
	_l0 = *k;
	{
	}
	return;
}
